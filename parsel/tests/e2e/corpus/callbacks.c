/* Function pointers: a command table with a parser, callbacks with context, an event
   queue of handlers and a function returning a function pointer. */
#include "common.h"

/* Dispatches text commands through a table of name, handler and minimum argument count. It also
   visits an array through a callback that gets a caller's context pointer, queues up to four void
   handlers to run later, and picks a handler through a function that returns a function pointer.
   The command handlers, the queued events and main all share the static volume. main sums the
   array into total and sets volume to 12 through the table. It then queues beep and mute, which
   leave volume at 0, so it returns 10. */
typedef int8_t (*command_fn)(uint8_t argc, const char *const *argv);

struct command {
    const char *name;
    command_fn run;
    /* Counts the arguments after the command name. */
    uint8_t min_args;
};

static int16_t volume = 5;

static int8_t cmd_up(uint8_t argc, const char *const *argv) { volume++; return 0; }
static int8_t cmd_down(uint8_t argc, const char *const *argv) { volume--; return 0; }
static int8_t cmd_set(uint8_t argc, const char *const *argv)
{
    const char *p = argv[1];
    int16_t v = 0;
    /* Accepts decimal digits only: any other character left over makes the command return -1,
       while an empty argument passes and sets volume to 0. */
    while (*p >= '0' && *p <= '9')
        v = v * 10 + (*p++ - '0');
    if (*p)
        return -1;
    volume = v;
    return 0;
}

static const struct command commands[] = {
    {"up", cmd_up, 0},
    {"down", cmd_down, 0},
    {"set", cmd_set, 1},
};

static bool_t same(const char *a, const char *b)
{
    /* Stops at the first difference or at the end of a, so the result is true only when both
       strings end together. */
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

int8_t run_command(uint8_t argc, const char *const *argv)
{
    const struct command *c;
    for (c = commands; c < commands + ARRAY_SIZE(commands); c++)
        if (same(c->name, argv[0])) {
            /* argc includes the name, so "set 12" has argc 2 and passes min_args 1; too few
               arguments give -2, and an unknown name falls through to -3. */
            if (argc - 1 < c->min_args)
                return -2;
            return (*c->run)(argc, argv);
        }
    return -3;
}

typedef void (*visit_fn)(void *context, int16_t value);

void for_each(const int16_t *values, uint8_t n, visit_fn visit, void *context)
{
    while (n--)
        visit(context, *values++);
}

/* context must point to an int32_t, as main's &total does. */
static void add_to(void *context, int16_t value)
{
    *(int32_t *)context += value;
}

typedef void (*event_handler)(void);

#define QUEUE_SIZE 4
static event_handler queue[QUEUE_SIZE];
static uint8_t queued;

bool_t post(event_handler h)
{
    /* A null handler or a full queue of four is refused with FALSE, so the caller can tell that
       the event was dropped. */
    if (queued == QUEUE_SIZE || !h)
        return FALSE;
    queue[queued++] = h;
    return TRUE;
}

void run_events(void)
{
    uint8_t i;
    /* queued is reread on every round, so a handler that posts during this loop runs in the same
       pass; the count is cleared only after all have run. */
    for (i = 0; i < queued; i++)
        queue[i]();
    queued = 0;
}

static void beep(void) { volume = volume > 0 ? volume : 1; }
static void mute(void) { volume = 0; }

/* choose takes a bool_t and returns a pointer to a function with no arguments that returns void. */
void (*choose(bool_t loud))(void);

void (*choose(bool_t loud))(void)
{
    return loud ? beep : mute;
}

int16_t numbers[] = {1, 2, 3, 4};
const char *const set_args[] = {"set", "12"};

int main(void)
{
    int32_t total = 0;
    for_each(numbers, ARRAY_SIZE(numbers), add_to, &total);
    run_command(2, set_args);
    post(choose(TRUE));
    post(mute);
    run_events();
    return (int)total + volume;
}
