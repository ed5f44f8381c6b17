/*
 * Implements the logger's command line. run_line splits a line into words, finds the command by
 * exact name, checks the argument count against the table and calls the handler with the remaining
 * words. The handlers print samples or statistics through the serial helpers, change a setting
 * within its limits, or clear the sample ring and totals. The settings table is read by position,
 * so cmd_stats depends on gain being second and offset third.
 */
#include "board.h"

static enum cmd_status cmd_help(int argc, char *argv[]);
static enum cmd_status cmd_show(int argc, char *argv[]);
static enum cmd_status cmd_set(int argc, char *argv[]);
static enum cmd_status cmd_stats(int argc, char *argv[]);
static enum cmd_status cmd_clear(int argc, char *argv[]);

static const struct command commands[] = {
    { "help", cmd_help, 0, 0, "list the commands" },
    { "show", cmd_show, 0, 1, "show the samples or one of them" },
    { "set", cmd_set, 2, 2, "set <name> <value>" },
    { "stats", cmd_stats, 0, 0, "minimum, maximum and mean" },
    { "clear", cmd_clear, 0, 0, "forget the samples" },
};

/* gain is fixed-point, so its default 1.0 is 256 and its ceiling 8.0 is 2048; the last three
   initialisers fill changed, persistent and reserved. */
struct setting settings[] = {
    { "rate", 10, 1, 100, 0, 1, 0 },
    { "gain", TO_FIX(1), 0, TO_FIX(8), 0, 1, 0 },
    { "offset", 0, -500, 500, 0, 0, 0 },
};

/* Derived from the array sizes, so adding a row updates the counts. */
const u8 setting_count = sizeof settings / sizeof settings[0];
static const u8 command_count = sizeof commands / sizeof(struct command);

static int same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    /* True only when both strings end together, so a prefix such as "se" does not match "set". */
    return *a == *b;
}

static struct setting *find_setting(const char *name)
{
    u8 i;
    for (i = 0; i < setting_count; i++)
        if (same(settings[i].name, name))
            return &settings[i];
    return (struct setting *)0;
}

static enum cmd_status cmd_help(int argc, char *argv[])
{
    const struct command *c;
    (void)argc;
    (void)argv;
    for (c = commands; c < commands + command_count; c++) {
        serial_puts(c->name);
        serial_puts(" - ");
        serial_puts(c->help);
        serial_puts("\r\n");
    }
    return CMD_OK;
}

static enum cmd_status cmd_show(int argc, char *argv[])
{
    int index;
    u8 i;
    /* The table allows at most one argument; with one, only that sample is printed, after it is
       checked against the current count. */
    if (argc == 1) {
        if (!parse_number(argv[0], &index))
            return CMD_ARGS;
        if (index < 0 || index >= samples.count)
            return CMD_RANGE;
        serial_putnum(ring_peek(&samples, (u8)index));
        return CMD_OK;
    }
    for (i = 0; i < samples.count; i++) {
        serial_putnum(ring_peek(&samples, i));
        /* Samples are separated by commas and the last is followed by a newline; an empty ring
           prints nothing. */
        serial_put(i + 1 < samples.count ? ',' : '\n');
    }
    return CMD_OK;
}

static enum cmd_status cmd_set(int argc, char *argv[])
{
    /* The table guarantees exactly two arguments: the setting name and its value. */
    struct setting *s = find_setting(argv[0]);
    int value;
    (void)argc;
    if (!s)
        return CMD_UNKNOWN;
    if (!parse_number(argv[1], &value))
        return CMD_ARGS;
    /* A value outside the setting's own low..high is refused, and the setting keeps its old value. */
    if (value < s->low || value > s->high)
        return CMD_RANGE;
    s->value = value;
    s->changed = 1;
    return CMD_OK;
}

static enum cmd_status cmd_stats(int argc, char *argv[])
{
    fix_t gain = settings[1].value;
    (void)argc;
    (void)argv;
    serial_puts("min ");
    serial_putnum(totals.min);
    serial_puts(" max ");
    serial_putnum(totals.max);
    serial_puts(" mean ");
    /* The mean is scaled by gain, rounded to an integer and shifted by offset. */
    serial_putnum(fix_round(fix_mul(totals.mean, gain)) + settings[2].value);
    serial_put('\n');
    return CMD_OK;
}

static enum cmd_status cmd_clear(int argc, char *argv[])
{
    (void)argc;
    (void)argv;
    ring_init(&samples);
    stats_reset(&totals);
    return CMD_OK;
}

enum cmd_status run_line(char *text)
{
    char *argv[ARG_MAX + 1];
    /* The array has room for the name plus ARG_MAX arguments. */
    int argc = split_args(text, argv, ARG_MAX + 1);
    const struct command *c;
    /* A line with no words does nothing and reports success. */
    if (argc == 0)
        return CMD_OK;
    for (c = commands; c != commands + command_count; ++c) {
        if (!same(c->name, argv[0]))
            continue;
        if (argc - 1 < c->min_args || argc - 1 > c->max_args)
            return CMD_ARGS;
        /* argv + 1 drops the name, so handlers see only their arguments; a known name with a bad
           count gives CMD_ARGS, and an unknown name gives CMD_UNKNOWN. */
        return c->run(argc - 1, argv + 1);
    }
    return CMD_UNKNOWN;
}
