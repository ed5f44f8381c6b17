/* The main loop of a small controller: a timer interrupt, debounced keys, a software
   timer list, EEPROM-style settings with a checksum and a watchdog. */
#include "common.h"

#pragma interrupt_level 0

/* Runs a controller loop driven by a timer interrupt. timer_isr reloads TMR0, counts ticks and
   raises tick_flag. main polls that flag, and on each new tick it debounces the keys, steps the
   software timers and raises brightness while the first key is held. Settings are copied to and
   from one static record that is guarded by a seeded byte sum. Two repeating timers toggle a PORTA
   bit and clear the watchdog. */
#define KEY_COUNT 3
#define DEBOUNCE_TICKS 4
#define TIMER_COUNT 4

volatile uint8_t ticks;
volatile bit tick_flag;
uint8_t status_port @ 0x07;

struct key {
    uint8_t mask;
    uint8_t count;
    bool_t pressed;
};

static struct key keys[KEY_COUNT] = {{0x01, 0, 0}, {0x02, 0, 0}, {0x04, 0, 0}};

typedef struct {
    uint16_t remaining;
    uint16_t period;
    void (*expired)(void);
} soft_timer;

static soft_timer timers[TIMER_COUNT];

struct settings {
    uint8_t brightness;
    uint8_t mode;
    uint16_t timeout;
    uint8_t checksum;
};

static struct settings stored;

void timer_isr(void) interrupt 0
{
    /* Acts only when INTCON bit 2 is set, and clears that bit so the same event is not handled
       twice. */
    if (INTCON & 0x04) {
        INTCON &= ~0x04;
        TMR0 = 6;
        ticks++;
        tick_flag = 1;
    }
}

static void scan_keys(void)
{
    uint8_t i, port = PORTB;
    for (i = 0; i < KEY_COUNT; i++) {
        struct key *k = &keys[i];
        /* A key reads as pressed when its PORTB bit is low. */
        bool_t down = (port & k->mask) == 0;
        /* A reading that equals the settled state restarts the count, so pressed changes only
           after four scans in a row disagree with it. */
        if (down == k->pressed) {
            k->count = 0;
            continue;
        }
        if (++k->count >= DEBOUNCE_TICKS) {
            k->pressed = down;
            k->count = 0;
        }
    }
}

bool_t timer_start(void (*expired)(void), uint16_t period, bool_t repeat)
{
    soft_timer *t;
    /* A slot is free when its expired pointer is null; when all four are busy, the call returns
       FALSE. */
    for (t = timers; t != timers + TIMER_COUNT; t++)
        if (!t->expired) {
            t->expired = expired;
            t->remaining = period;
            t->period = repeat ? period : 0;
            return TRUE;
        }
    return FALSE;
}

static void run_timers(void)
{
    soft_timer *t;
    for (t = timers; t < timers + TIMER_COUNT; t++) {
        /* Only busy timers are decremented, and each fires at zero; a repeating one reloads its
           period (period 0 marks a one-shot), and a one-shot one frees its slot. */
        if (!t->expired || --t->remaining)
            continue;
        t->expired();
        if (t->period)
            t->remaining = t->period;
        else
            t->expired = NULL;
    }
}

static uint8_t checksum_of(const struct settings *s)
{
    const uint8_t *p = (const uint8_t *)s;
    /* Sums every byte of the record except the last, starting from 0xA5. */
    uint8_t sum = 0xA5, n = sizeof *s - 1;
    while (n--)
        sum += *p++;
    return sum;
}

void settings_load(struct settings *s)
{
    *s = stored;
    /* On a mismatch the defaults are written but checksum is left as it was, so the record keeps
       failing the check until settings_save runs. */
    if (checksum_of(s) != s->checksum) {
        s->brightness = 128;
        s->mode = 0;
        s->timeout = 300;
    }
}

void settings_save(const struct settings *s)
{
    stored = *s;
    /* Computed on the stored copy after the assignment, so it covers exactly the bytes that were
       stored. */
    stored.checksum = checksum_of(&stored);
}

static void blink(void) { PORTA ^= 0x10; }
static void clear_watchdog(void) { asm("clrwdt"); }

int main(void)
{
    struct settings current;
    uint8_t last_tick = 0;
    settings_load(&current);
    timer_start(blink, 250, TRUE);
    timer_start(clear_watchdog, 10, TRUE);
    INTCON = 0xA0;
    for (;;) {
        if (!tick_flag)
            continue;
        tick_flag = 0;
        /* Casting the difference to uint8_t keeps the test right when ticks wraps from 255 to 0. */
        if ((uint8_t)(ticks - last_tick) < 1)
            continue;
        last_tick = ticks;
        scan_keys();
        run_timers();
        /* The limit is tested before 5 is added, so from the default 128 brightness stops at 253. */
        if (keys[0].pressed && current.brightness < 250) {
            current.brightness += 5;
            settings_save(&current);
        }
        status_port = current.brightness;
    }
}
