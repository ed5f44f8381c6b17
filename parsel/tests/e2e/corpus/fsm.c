/* A packet receiver driven byte by byte: a state machine with a checksum, escape codes,
   a timeout and a dispatch table of handlers. */
#include "common.h"

/* Decodes frames made of a start byte, length, command, payload and checksum, fed one byte at a
   time to receiver_feed, which advances the receiver's state and keeps a running sum. A frame is
   accepted when length, command, payload and checksum sum to 0 modulo 256. It is then passed to
   dispatch, which calls the first table handler whose command matches. A start byte always begins
   a new frame, 0x7D makes the next byte be XORed with 0x20, and receiver_tick drops a partial
   frame after 50 idle ticks. Errors are counted in the receiver and survive resets. */
#define FRAME_START 0x7E
#define FRAME_ESCAPE 0x7D
#define MAX_PAYLOAD 16

typedef enum { WAIT_START, READ_LENGTH, READ_COMMAND, READ_PAYLOAD, READ_CHECKSUM } rx_state;

typedef struct {
    uint8_t command;
    uint8_t length;
    uint8_t payload[MAX_PAYLOAD];
} packet;

typedef struct {
    rx_state state;
    bool_t escaped;
    /* The number of payload bytes stored so far, which is also the next write index. */
    uint8_t received;
    uint8_t sum;
    uint8_t idle_ticks;
    packet current;
    uint16_t errors;
} receiver;

typedef void (*packet_handler)(const packet *);

static uint8_t led_state;
static uint16_t last_value;

static void on_ping(const packet *p) { led_state ^= 1; }
static void on_set(const packet *p)
{
    /* Reads the first two payload bytes as a big-endian 16-bit value; a shorter payload leaves
       last_value alone. */
    if (p->length >= 2)
        last_value = (uint16_t)p->payload[0] << 8 | p->payload[1];
}
static void on_reset(const packet *p) { last_value = 0; }

static const struct {
    uint8_t command;
    packet_handler handler;
} handlers[] = {
    {0x01, on_ping},
    {0x10, on_set},
    {0x7F, on_reset},
};

static void dispatch(const packet *p)
{
    uint8_t i;
    /* A command with no table entry is ignored. */
    for (i = 0; i < ARRAY_SIZE(handlers); i++)
        if (handlers[i].command == p->command) {
            handlers[i].handler(p);
            return;
        }
}

void receiver_reset(receiver *r)
{
    /* errors and current are not touched, so error counts survive and the last packet is
       overwritten field by field. */
    r->state = WAIT_START;
    r->escaped = FALSE;
    r->received = 0;
    r->sum = 0;
    r->idle_ticks = 0;
}

void receiver_tick(receiver *r)
{
    /* Counts only while a frame is open; the 51st tick without a byte records an error and drops
       the frame. */
    if (r->state != WAIT_START && ++r->idle_ticks > 50) {
        r->errors++;
        receiver_reset(r);
    }
}

bool_t receiver_feed(receiver *r, uint8_t byte)
{
    r->idle_ticks = 0;
    /* The start byte is checked before escapes, so a raw 0x7E always resynchronises, and one
       arriving inside a frame counts as an error. */
    if (byte == FRAME_START) {
        if (r->state != WAIT_START)
            r->errors++;
        receiver_reset(r);
        r->state = READ_LENGTH;
        return FALSE;
    }
    if (r->state == WAIT_START)
        return FALSE;
    /* The escape code is consumed and only marks the next byte, which then has bit 5 flipped: 0x5E
       becomes 0x7E. */
    if (byte == FRAME_ESCAPE) {
        r->escaped = TRUE;
        return FALSE;
    }
    if (r->escaped) {
        byte ^= 0x20;
        r->escaped = FALSE;
    }
    switch (r->state) {
    case READ_LENGTH:
        /* A length over MAX_PAYLOAD would overrun payload, so the frame is dropped; a zero length
           moves straight from the command to the checksum. */
        if (byte > MAX_PAYLOAD) {
            r->errors++;
            receiver_reset(r);
            break;
        }
        r->current.length = byte;
        r->sum = byte;
        r->state = READ_COMMAND;
        break;
    case READ_COMMAND:
        r->current.command = byte;
        r->sum += byte;
        r->state = r->current.length ? READ_PAYLOAD : READ_CHECKSUM;
        break;
    case READ_PAYLOAD:
        r->current.payload[r->received++] = byte;
        r->sum += byte;
        if (r->received == r->current.length)
            r->state = READ_CHECKSUM;
        break;
    case READ_CHECKSUM:
        /* The checksum must bring the sum to 0: with length 1, command 1 and payload 2 the sum is
           4, so the checksum must be 0xFC. */
        if ((uint8_t)(r->sum + byte) == 0) {
            dispatch(&r->current);
            receiver_reset(r);
            return TRUE;
        }
        r->errors++;
        receiver_reset(r);
        break;
    default:
        receiver_reset(r);
    }
    return FALSE;
}

receiver rx;
/* The pair 0x7D 0x5E decodes to 0x7E, so the payload sent is 0x12 0x7E; main replaces the final
   0x00 with a checksum it computes. */
const uint8_t frame[] = {FRAME_START, 2, 0x10, 0x12, FRAME_ESCAPE, 0x5E, 0x00};

int main(void)
{
    uint8_t i;
    uint8_t sum = 0;
    receiver_reset(&rx);
    for (i = 1; i < sizeof frame - 1; i++)
        sum += frame[i] == FRAME_ESCAPE ? 0 : frame[i];
    for (i = 0; i < sizeof frame; i++)
        if (receiver_feed(&rx, i == sizeof frame - 1 ? (uint8_t)-sum : frame[i]))
            break;
    receiver_tick(&rx);
    return rx.errors == 0 ? last_value & 0xFF : -1;
}
