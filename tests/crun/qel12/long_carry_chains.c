/* Carries through every byte of a long on QEL12, where a byte's add takes the carry in
   by incrementing its operand (a byte of FFh with a carry in adds nothing and passes the
   carry on): sums, differences and comparisons of values whose bytes are FFh and 00h,
   from a table so that no constant is folded. */
/* dump: s:4 k:1 */
unsigned long s;
unsigned char k;
const unsigned long v[] = {0xFFFFFFFFUL, 0x00FFFF01UL, 0xFF00FF00UL, 1UL, 0x80000000UL, 0x7FFFFFFFUL, 0UL};

void main(void)
{
    unsigned char i, j;
    unsigned long a, b, c;
    for (i = 0; i < 7; i++)
        for (j = 0; j < 7; j++) {
            a = v[i];
            b = v[j];
            c = a + b;
            s += c;
            s &= 0xFFFFFFFFUL;
            c = a - b;
            c &= 0xFFFFFFFFUL;
            s ^= c;
            c = s >> 31 & 1;
            s <<= 1;
            s |= c;
            s &= 0xFFFFFFFFUL; /* (the host's long may be wider) */
            if (a >= b)
                k++;
            if ((long)a < (long)b)
                k += 16;
        }
    for (;;) ;
}
