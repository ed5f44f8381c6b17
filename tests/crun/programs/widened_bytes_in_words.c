/* dump: ck:2 sum:2 w1:2 */
/* Zero-extended bytes inside word expressions, computed without a counted loop or a
   widened copy: a byte shifted by 4, 7 and 9 to 15 (its bits split between the two bytes
   or all in the high one), two bytes added (the carry becomes the high byte) into a
   variable and inside an expression, and a byte or-ed, xor-ed and added into a computed
   word from either side; at byte values with the top and bottom bits set and clear. The
   same with bytes reached through pointers and members, whose reads need the pointer
   register while the other operand is worked out. */
const unsigned char vals[7] = {0, 1, 0x7F, 0x80, 0xFF, 0x55, 0xAA};
unsigned char a, b;
unsigned int w, ck, sum, w1;
struct rec { unsigned int c; unsigned char a; } recs[2], *p;
unsigned char *pa;

void mix(unsigned int x)
{
    ck = (unsigned int)(ck * 31u + x);
}

void shifts(void)
{
    mix((unsigned int)a << 4);
    mix((unsigned int)a << 7);
    mix(((unsigned int)a << 9) ^ w);
    mix(((unsigned int)a << 10) ^ w);
    mix(((unsigned int)a << 11) ^ w);
    mix(((unsigned int)a << 12) ^ w);
    mix(((unsigned int)a << 13) ^ w);
    mix(((unsigned int)a << 14) ^ w);
    mix(((unsigned int)a << 15) ^ w);
    mix(((unsigned int)(unsigned char)(a + b) << 4) + w);
}

void sums(void)
{
    sum = (unsigned int)a + b;
    mix(sum);
    mix(((unsigned int)a + b) ^ w);
    mix((unsigned int)(w + 3u) | a);
    mix(b | (unsigned int)(w << 1));
    mix((unsigned int)(w - 5u) ^ b);
    mix(a ^ (unsigned int)(w >> 1));
    mix((unsigned int)(w + 1u) + a);
    mix(b + (unsigned int)(w ^ 0x1234u));
    w1 = (unsigned int)(((unsigned int)b << 8) | a);
    mix(p->c + p->a);
    mix((unsigned int)(p->c << 1) | *pa);
    mix(*pa ^ (unsigned int)(p->c + w));
    sum = (unsigned int)*pa + p->a;
    mix(sum);
    mix(((unsigned int)*pa + b) ^ p->c);
}

void main(void)
{
    unsigned char i, j;
    for (i = 0; i < sizeof vals; i++) {
        for (j = 0; j < sizeof vals; j += 2) {
            a = vals[i];
            b = vals[j];
            w = (unsigned int)(0xF0E1u ^ (unsigned int)(i * 0x1111u) ^ j);
            p = &recs[j & 1];
            p->c = (unsigned int)(w + 0x0FF0u);
            p->a = vals[6 - i];
            pa = &recs[(j >> 1) & 1].a;
            shifts();
            sums();
        }
    }
    for (;;) ;
}
