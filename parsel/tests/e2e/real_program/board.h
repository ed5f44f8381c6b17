/* A small data logger: a ring buffer of samples, a command line on the serial port,
   fixed-point statistics and a settings table. */
#ifndef BOARD_H
#define BOARD_H

/* Declares the types and functions shared by the data logger: a ring of int samples, running
   statistics, fixed-point helpers, serial output, and a command table whose handlers report an
   enum cmd_status. Fixed-point values are ints scaled by 2^FIX_SHIFT, so TO_FIX(1) is 256. The
   sample ring, the totals and the settings table are reached from other files through the extern
   declarations. */
#define RING_SIZE 16
#define LINE_MAX 24
#define ARG_MAX 4
#define FIX_SHIFT 8
/* Shifts the argument left by FIX_SHIFT, so TO_FIX(8) is 2048. */
#define TO_FIX(x) ((fix_t)((x) << FIX_SHIFT))

typedef unsigned char u8;
typedef unsigned int u16;
typedef long s32;
typedef int fix_t;

typedef struct ring {
    u8 head, tail, count;
    int data[RING_SIZE];
} ring_t;

typedef struct stats {
    int min, max;
    s32 sum;
    u16 samples;
    fix_t mean;
} stats_t;

enum cmd_status { CMD_OK, CMD_UNKNOWN, CMD_ARGS, CMD_RANGE };

/* Handlers receive only the arguments after the command name, as run_line passes them. */
typedef enum cmd_status (*cmd_fn)(int argc, char *argv[]);

struct command {
    const char *name;
    cmd_fn run;
    /* Bounds on the number of arguments, not counting the name. */
    u8 min_args, max_args;
    const char *help;
};

struct setting {
    const char *name;
    int value, low, high;
    /* changed is set when the set command stores a new value. */
    unsigned changed : 1, persistent : 1, reserved : 6;
};

extern volatile u8 rx_byte;
extern volatile u8 rx_ready;
extern ring_t samples;
extern stats_t totals;
extern struct setting settings[];
extern const u8 setting_count;

void ring_init(ring_t *r);
int ring_put(ring_t *r, int value);
int ring_get(ring_t *r, int *value);
int ring_peek(const ring_t *r, u8 index);

void stats_reset(stats_t *s);
void stats_add(stats_t *s, int value);
fix_t fix_mul(fix_t a, fix_t b);
fix_t fix_div(fix_t a, fix_t b);
int fix_round(fix_t v);

void serial_put(char c);
void serial_puts(const char *s);
void serial_putnum(int n);
int parse_number(const char *text, int *out);
int split_args(char *line, char *argv[], int max);
enum cmd_status run_line(char *line);

#endif
