/* Division and remainder at the edges of every width, both signs: the most negative
   value and the largest, 1 and -1, divisors larger than the dividend and divisors above
   half the range (where the partial remainder holds all but one of the width's bits).
   Every pair of a table with every other (not by 0, not the most negative value by -1);
   the quotients and remainders are folded into sums, and each quotient is checked
   against its remainder: q * d + r == n, |r| < |d|, r 0 or of the dividend's sign.
   The host computes at the same widths: short is the target's int, and every long value
   fits 32 bits. */
/* dump: q8:2 r8:2 uq8:2 ur8:2 q16:2 r16:2 uq16:2 ur16:2 q32:4 r32:4 uq32:4 ur32:4 bad:1 */
unsigned short q8, r8, uq8, ur8, q16, r16, uq16, ur16;
unsigned long q32, r32, uq32, ur32;
unsigned char bad;

const signed char s8[] = { -128, -127, -100, -7, -2, -1, 1, 2, 3, 7, 64, 100, 127 };
const unsigned char u8[] = { 1, 2, 3, 7, 127, 128, 129, 200, 254, 255 };
const short s16[] = { -32767 - 1, -32767, -20000, -300, -2, -1, 1, 2, 7, 300, 16384, 20000, 32767 };
const unsigned short u16[] = { 1, 2, 3, 255, 256, 32767, 32768, 32769, 50000, 65534, 65535 };
const long s32[] = { -2147483647L - 1, -2147483647L, -1000000000L, -65536L, -7L, -1L, 1L, 2L, 7L,
                     65536L, 1073741824L, 2000000000L, 2147483647L };
const unsigned long u32[] = { 1UL, 2UL, 3UL, 65535UL, 65536UL, 2147483647UL, 2147483648UL,
                              2147483649UL, 3000000000UL, 4294967294UL, 4294967295UL };

void main(void)
{
    unsigned char i, j;
    for (i = 0; i < sizeof s8; i++)
        for (j = 0; j < sizeof s8; j++) {
            signed char n = s8[i], d = s8[j], q, r;
            if (n == -128 && d == -1)
                continue;
            q = (signed char)(n / d);
            r = (signed char)(n % d);
            q8 = (unsigned short)(q8 * 3u + (unsigned char)q);
            r8 = (unsigned short)(r8 * 5u + (unsigned char)r);
            if ((signed char)(q * d + r) != n || (r != 0 && (r < 0) != (n < 0)))
                bad |= 1;
        }
    for (i = 0; i < sizeof u8; i++)
        for (j = 0; j < sizeof u8; j++) {
            unsigned char n = u8[i], d = u8[j], q = n / d, r = n % d;
            uq8 = (unsigned short)(uq8 * 3u + q);
            ur8 = (unsigned short)(ur8 * 5u + r);
            if ((unsigned char)(q * d + r) != n || r >= d)
                bad |= 2;
        }
    for (i = 0; i < sizeof s16 / sizeof s16[0]; i++)
        for (j = 0; j < sizeof s16 / sizeof s16[0]; j++) {
            short n = s16[i], d = s16[j], q, r;
            if (n == -32767 - 1 && d == -1)
                continue;
            q = (short)(n / d);
            r = (short)(n % d);
            q16 = (unsigned short)(q16 * 3u + (unsigned short)q);
            r16 = (unsigned short)(r16 * 5u + (unsigned short)r);
            if ((short)(q * d + r) != n || (r != 0 && (r < 0) != (n < 0)))
                bad |= 4;
        }
    for (i = 0; i < sizeof u16 / sizeof u16[0]; i++)
        for (j = 0; j < sizeof u16 / sizeof u16[0]; j++) {
            unsigned short n = u16[i], d = u16[j], q = n / d, r = n % d;
            uq16 = (unsigned short)(uq16 * 3u + q);
            ur16 = (unsigned short)(ur16 * 5u + r);
            if ((unsigned short)(q * d + r) != n || r >= d)
                bad |= 8;
        }
    for (i = 0; i < sizeof s32 / sizeof s32[0]; i++)
        for (j = 0; j < sizeof s32 / sizeof s32[0]; j++) {
            long n = s32[i], d = s32[j], q, r;
            if (n == -2147483647L - 1 && d == -1)
                continue;
            q = n / d;
            r = n % d;
            q32 = (q32 * 3UL + (unsigned long)q) & 0xFFFFFFFFUL;
            r32 = (r32 * 5UL + (unsigned long)r) & 0xFFFFFFFFUL;
            if (((unsigned long)q * (unsigned long)d + (unsigned long)r & 0xFFFFFFFFUL) != ((unsigned long)n & 0xFFFFFFFFUL) ||
                (r != 0 && (r < 0) != (n < 0)))
                bad |= 16;
        }
    for (i = 0; i < sizeof u32 / sizeof u32[0]; i++)
        for (j = 0; j < sizeof u32 / sizeof u32[0]; j++) {
            unsigned long n = u32[i], d = u32[j], q = n / d, r = n % d;
            uq32 = (uq32 * 3UL + q) & 0xFFFFFFFFUL;
            ur32 = (ur32 * 5UL + r) & 0xFFFFFFFFUL;
            if ((q * d + r & 0xFFFFFFFFUL) != n || r >= d)
                bad |= 32;
        }
    for (;;) ;
}
