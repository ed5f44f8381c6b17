/*
 * Waits, while polling serial input, until the interrupt tick count reaches a period taken from
 * the first settings entry, then clears the count and stores a recentred converter reading in the
 * ring and running statistics.
 */
#include "board.h"

volatile unsigned char ADRESH @ 0x1E;
volatile unsigned char ADCON0 @ 0x1F;
bit GO_DONE @ ADCON0 ^ 1;

static volatile u16 ticks;
static u16 next_sample;

void serial_poll(void);

interrupt void on_tick(void)
{
    ticks++;
}

static int read_adc(void)
{
    GO_DONE = 1;
    while (GO_DONE)
        continue;
    return (int)ADRESH << 2;
}

static void take_sample(void)
{
    /* Subtracting 512 centres the reading around zero: 0 gives -512 and 1020 gives 508. */
    int value = read_adc() - 512;
    ring_put(&samples, value);
    stats_add(&totals, value);
}

void main(void)
{
    ring_init(&samples);
    stats_reset(&totals);
    next_sample = settings[0].value;
    serial_puts("logger ready\r\n> ");
    for (;;) {
        serial_poll();
        if (ticks >= next_sample) {
            ticks = 0;
            take_sample();
        }
    }
}
