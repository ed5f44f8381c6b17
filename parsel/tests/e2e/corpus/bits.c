/* Bit manipulation: counting, reversing, CRCs, parity, bit-fields and register
   read-modify-write. */
#include "common.h"

/* Implements small bit-level helpers on 8-, 16- and 32-bit values: counting, reversing, parity,
   finding the top bit, two bitwise CRCs, a union that packs a timer setting into one byte, port
   writes through the register macros and a rotate. The functions share no state. main calls
   configure_port first. It returns 1 when the CRC-16 of the nine ASCII digits differs from 0x29B1,
   and otherwise the sum of the other helpers' results. */
uint8_t popcount8(uint8_t v)
{
    /* Counts in parallel, first per 2-bit pair, then per nibble, then adds the nibbles: 0xF3 gives
       pairs 0xA2, nibbles 0x42 and the result 6. */
    v = v - ((v >> 1) & 0x55);
    v = (v & 0x33) + ((v >> 2) & 0x33);
    return (v + (v >> 4)) & 0x0F;
}

uint8_t reverse8(uint8_t v)
{
    /* Swaps nibbles, then bit pairs, then single bits, so 0x01 ends as 0x80. */
    v = (uint8_t)((v & 0xF0) >> 4 | (v & 0x0F) << 4);
    v = (uint8_t)((v & 0xCC) >> 2 | (v & 0x33) << 2);
    v = (uint8_t)((v & 0xAA) >> 1 | (v & 0x55) << 1);
    return v;
}

bool_t parity(uint16_t v)
{
    /* Folds the upper half onto the lower four times, so bit 0 ends as the XOR of all 16 bits: 1
       for an odd count of set bits, as with 0x7. */
    v ^= v >> 8;
    v ^= v >> 4;
    v ^= v >> 2;
    v ^= v >> 1;
    return v & 1;
}

uint8_t highest_bit(uint16_t v)
{
    uint8_t n = 0;
    /* Zero has no set bit, so 0xFF marks it; any other input gives 0..15. */
    if (!v)
        return 0xFF;
    /* Binary search on halves, nibbles, then pairs: 0x100 adds 8 and leaves 1, which passes none
       of the later tests, giving 8. */
    if (v & 0xFF00) { n += 8; v >>= 8; }
    if (v & 0xF0) { n += 4; v >>= 4; }
    if (v & 0x0C) { n += 2; v >>= 2; }
    if (v & 0x02) n += 1;
    return n;
}

uint8_t crc8(const uint8_t *data, uint8_t length)
{
    uint8_t crc = 0, round;
    while (length--) {
        crc ^= *data++;
        for (round = 0; round < 8; round++)
            crc = crc & 0x80 ? (uint8_t)(crc << 1) ^ 0x07 : (uint8_t)(crc << 1);
    }
    return crc;
}

uint16_t crc16_ccitt(const uint8_t *data, uint16_t length)
{
    /* Starts at 0xFFFF and shifts MSB first through polynomial 0x1021 with no final XOR; with
       these settings the nine digits give 0x29B1, which main checks. */
    uint16_t crc = 0xFFFF;
    uint8_t i;
    while (length-- > 0) {
        crc ^= (uint16_t)*data++ << 8;
        for (i = 0; i < 8; i++)
            if (crc & 0x8000)
                crc = crc << 1 ^ 0x1021;
            else
                crc <<= 1;
    }
    return crc;
}

/* Bit-field order and packing are chosen by the compiler, so where each field lands inside raw
   depends on the target. */
typedef struct {
    unsigned enable : 1;
    unsigned mode : 3;
    unsigned prescale : 4;
} timer_config;

typedef union {
    timer_config fields;
    uint8_t raw;
} timer_register;

uint8_t encode_timer(uint8_t mode, uint8_t prescale)
{
    timer_register r;
    r.raw = 0;
    r.fields.enable = 1;
    /* Unsigned bit-fields keep only their low bits, so mode keeps 3 bits and prescale 4; a
       prescale of 9 fits, but 16 would store 0. */
    r.fields.mode = mode;
    r.fields.prescale = prescale;
    return r.raw;
}

void configure_port(void)
{
    TRISA = 0x0F;
    /* Sets bits 4 and 5, then clears 5, so only bit 4 is left newly set. */
    SET_BITS(PORTA, BIT(4) | BIT(5));
    CLEAR_BITS(PORTA, BIT(5));
    /* & binds tighter than |, so the low two bits of PORTB become 10 and the other bits keep their
       values. */
    PORTB = (uint8_t)(PORTB & ~0x03 | 0x02);
    INTCON |= 0x80;
}

uint32_t rotate_left(uint32_t v, uint8_t n)
{
    /* n is masked into 0..31, and 0 returns v unchanged, because v >> 32 is undefined when
       unsigned long is 32 bits wide. */
    n &= 31;
    return n ? v << n | v >> (32 - n) : v;
}

/* Holds nine characters with no terminating NUL, so sizeof gives 9. */
static const uint8_t message_bytes[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};

int main(void)
{
    configure_port();
    if (crc16_ccitt(message_bytes, sizeof message_bytes) != 0x29B1)
        return 1;
    return popcount8(0xF3) + reverse8(0x01) + parity(0x7) + highest_bit(0x100) + crc8(message_bytes, 9) +
           encode_timer(3, 9) + (uint8_t)rotate_left(0x80000000UL, 1);
}
