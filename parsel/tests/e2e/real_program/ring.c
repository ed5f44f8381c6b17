/*
 * Holds the shared sample ring and statistics and the fixed-point helpers. The ring overwrites its
 * oldest entry when full, keeping head, tail and count in step, while the statistics track
 * minimum, maximum, sum and a fixed-point mean of every value added.
 */
#include "board.h"

ring_t samples;
stats_t totals;

void ring_init(ring_t *r)
{
    r->head = 0;
    r->tail = 0;
    r->count = 0;
}

int ring_put(ring_t *r, int value)
{
    /* When full, the write lands on the oldest entry and tail advances with head, so count stays
       at RING_SIZE and 0 is returned. */
    int full = r->count >= RING_SIZE;
    r->data[r->head] = value;
    r->head = (u8)((r->head + 1) % RING_SIZE);
    r->count += !full;
    r->tail = (u8)(full ? (r->tail + 1) % RING_SIZE : r->tail);
    return !full;
}

int ring_get(ring_t *r, int *value)
{
    if (r->count == 0)
        return 0;
    *value = r->data[r->tail];
    r->tail = (u8)((r->tail + 1) % RING_SIZE);
    r->count--;
    return 1;
}

int ring_peek(const ring_t *r, u8 index)
{
    u8 at = (u8)((r->tail + index) % RING_SIZE);
    /* An index at or past count reads as 0 rather than a stale slot. */
    return index < r->count ? r->data[at] : 0;
}

void stats_reset(stats_t *s)
{
    s->min = 32767;
    s->max = -32767 - 1;
    s->sum = 0;
    s->samples = 0;
    s->mean = 0;
}

void stats_add(stats_t *s, int value)
{
    s->min = value < s->min ? value : s->min;
    s->max = value > s->max ? value : s->max;
    s->sum += value;
    s->samples++;
    s->mean = (fix_t)((s->sum << FIX_SHIFT) / (s32)s->samples);
}

fix_t fix_mul(fix_t a, fix_t b)
{
    s32 wide = (s32)a * (s32)b;
    return (fix_t)(wide >> FIX_SHIFT);
}

fix_t fix_div(fix_t a, fix_t b)
{
    s32 wide = (s32)a << FIX_SHIFT;
    if (b == 0)
        return a < 0 ? -32767 : 32767;
    return (fix_t)(wide / b);
}

int fix_round(fix_t v)
{
    /* Adding half a unit before the shift rounds to the nearest whole number instead of
       truncating. */
    return (v + (1 << (FIX_SHIFT - 1))) >> FIX_SHIFT;
}
