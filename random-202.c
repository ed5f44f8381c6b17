/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:1 g4:1 g5:2 a0:8 a1:8 bits:1 */
short g0 = (26383);
short g1 = (9960);
short g2 = (32016);
signed char g3;
signed char g4;
short g5;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0)
{
    unsigned char i1, i2, i3;
    /* Takes g3 modulo the low byte of p0 OR 1; the OR keeps the divisor at least 1, so a zero byte
       in p0 cannot divide by zero. */
    if ((unsigned char)((unsigned char)(unsigned char)g3 % (unsigned char)((unsigned char)p0 | 1))) {
        /* !103 is 0, so this branch clears a0[1]. */
        a0[1] = (unsigned char)(unsigned char)!103;
    } else {
        a0[4] ^= (unsigned char)(unsigned char)a1[3];
    }
    /* The decrement comes after the test in both branches, so only the next call sees the new g3. */
    g3--;
    /* Yields 1 or 0: whether g2 equals -6797 minus g0 in short arithmetic; p0 plays no part in the
       result. */
    return (short)(short)((short)(short)g2 == (short)(short)((short)(-6797) - (short)(short)g0));
}
short f1(unsigned short p0, unsigned char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* All steps are 8-bit: (low byte of p2 times 238) minus (g2 modulo a1[7] OR 1), and that is
       subtracted from p1. */
    p1 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p2 * (unsigned char)238) - (unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 % (unsigned char)((unsigned char)a1[7] | 1)));
    /* p1 is 0..255, so ~p1 is -1..-256 and never zero; g0 always gets 17524 << 1 = 35048, which is
       -30488 as a two's-complement short. */
    g0 = (short)(short)((short)~(short)(short)p1 ? (short)((unsigned short)(17524) << 1) : (short)g0);
    /* g3 is -128..127, so -3310 - g3 lies in -3437..-3183 and is never zero; this branch is always
       taken. */
    if ((short)((short)(-3310) - (short)(short)g3)) {
        /* For the p2 values passed in main (19230, 1091, 0 or 1) the low byte is non-negative, so
           the shift yields 0 and a1[0] keeps its value. */
        a1[0] ^= (signed char)(signed char)((unsigned char)(signed char)((signed char)(signed char)p2 >> 7) << 1);
    } else {
        g4 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 & (signed char)(signed char)p2) & (signed char)(signed char)~(signed char)(signed char)a0[(unsigned char)(190 & 7)]);
    }
    /* The sum of g0, g4 and a0[2] wraps to short; g0 here is always the value stored above. */
    return (short)(short)((short)(short)g0 + (short)(short)((short)(short)g4 + (short)(short)a0[2]));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g3 ^= (signed char)(-103);
    g5 = (short)(b2 ? g5 : g3);
    /* g1 has not been written yet and is still 9960; 9960 << 6 = 637440 truncates to -17920, so
       the first branch runs. */
    if ((short)((unsigned short)(short)g1 << 6)) {
        /* 11 & 7 selects a0[3], and << 0 leaves it unchanged; it is ORed with g0 when g2 is
           nonzero and with g5 otherwise. */
        g2 += (short)(short)((short)(short)((unsigned short)(short)a0[(unsigned char)(11 & 7)] << 0) | (short)(short)((short)g2 ? (short)g0 : (short)g5));
    } else {
        g1 &= (short)(short)((short)(short)((short)(short)a1[4] & (short)(short)g2) * (short)(short)!(short)g1);
    }
    /* b2 and b0 are each 0 or 1, so g0 moves by -1..3. */
    g0 = (short)(g0 + b2 * 3 - b0);
    /* a0[0] is 0..255; the negated signed-char value is zero only when a0[0] is 0, and 128 gives
       -128, which is nonzero. */
    if ((signed char)-(signed char)(signed char)a0[0]) {
        if ((unsigned short)!(unsigned short)g1) {
            g5 += (short)(short)a1[3];
        } else {
            g3 = (signed char)(signed char)((signed char)(-8) | (signed char)(signed char)((signed char)(signed char)g4 > (signed char)(signed char)g2));
        }
    } else {
        /* 219 & 7 is 3, so the low three bits of a0[3] choose the a1 element. */
        if ((unsigned short)a1[(unsigned char)((unsigned char)a0[(unsigned char)(219 & 7)] & 7)]) {
            a0[6] -= (unsigned char)(unsigned char)g2;
        } else {
            a0[4] |= (unsigned char)(unsigned char)!(unsigned char)~(unsigned char)(unsigned char)a0[3];
        }
    }
    a1[6] = (signed char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 | (unsigned short)(unsigned short)g5), (unsigned char)(unsigned char)g3, (unsigned short)19230u);
    b3 = (short)g5 <= (short)g1;
    if ((unsigned char)((unsigned char)(unsigned char)g5 ^ (unsigned char)(unsigned char)g4)) {
        /* 1167 >> 5 = 36 is passed to f0. */
        g5 = (short)f0((short)(short)((short)(1167) >> 5));
    } else {
        /* 4365 >> 2 = 1091; the low three bits of g4 pick the a0 element. */
        g2 = (short)f1((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g4 & 7)], (unsigned char)(unsigned char)((unsigned char)151 + (unsigned char)(unsigned char)g5), (unsigned short)(unsigned short)((unsigned short)4365u >> 2));
    }
    b3 = 0;
    /* ~(-57) is 56. */
    g4 = (signed char)(signed char)~(signed char)(-57);
    b3 = 0;
    /* a0[6] is 0..255, so its complement is -1..-256 and never zero; g1 is always ORed with 6947. */
    if ((short)~(short)(short)a0[6]) {
        g1 |= (short)(6947);
    } else {
        g1 &= (short)(short)((short)(short)~(short)(short)g3 / (short)((short)g3 | 1));
    }
    g5 = (short)(b2 ? g5 : g0);
    for (i1 = 0; i1 < 1; i1++) {
        a1[0] = (signed char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 >> 2), (unsigned char)(unsigned char)i1, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 >= (unsigned short)(unsigned short)g0));
    }
    /* b3 was cleared above and is not set again, so this always XORs g5 with 5. */
    if (b3) g5 = (short)(g5 + 3); else g5 = (short)(g5 ^ 5);
    /* Packs the four flags into bits 0..3 of one byte. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* Spins forever, so main never returns and the globals keep their final values. */
    for (;;) ;
}
