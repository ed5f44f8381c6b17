/* A word widened to a long and multiplied by a constant of one byte, signed and unsigned,
   at the words' edge values and with constants of few and of many bits: alone, in a sum of
   such products, and with the product's operand still needed afterwards. long is compared
   in its low 32 bits, the product's width on the target. */
/* dump: sp:4 up:4 sums:4 mix:4 last:4 keep:2 */
const short svals[8] = { 0, 1, -1, 32767, -32768, 2, -2, 12345 };
const unsigned short uvals[8] = { 0, 1, 65535u, 32767, 32768u, 255, 256, 40000u };
long sp, sums, mix;
unsigned long up, last;
short keep;
unsigned char i;
void main(void)
{
    short s, t;
    unsigned short u;
    for (i = 0; i < 8; i++) {
        s = svals[i];
        u = uvals[i];
        t = svals[7 - i];
        sp = sp * 3 + (long)s * 255;
        sp ^= (long)s * 3;
        sp += (long)s * 129;
        up = up * 5 + (unsigned long)u * 255;
        up ^= (unsigned long)u * 3;
        up += (unsigned long)u * 127;
        sums += (long)s * 80 + (long)t * 24 + (long)s * 40;
        mix ^= (long)u * 254 - (long)t * 7;
        last = (unsigned long)u * 171;
        keep += s;
    }
    for (;;) ;
}
