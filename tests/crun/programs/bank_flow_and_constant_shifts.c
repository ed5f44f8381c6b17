/* The bank a loop, a label or a callee starts with is the one every way into it selects:
   objects spread over the banks (arrays that fill one), loops whose body moves from one
   bank to another, a callee reached from calls in different banks and one reached always
   from the same. Beside them (values that overflow no width, so that the host agrees) the straight code of constant shifts (by one and two in
   place, by whole bytes, one bit tested, a byte by one) and of a byte times five. */
/* dump: fill0:4 fill1:4 fill2:4 w:2 s:2 l:4 sl:4 bits:2 five:1 sum:2 hits:1 uc:1 sc:1 */
unsigned char fill0[70], fill1[70], fill2[70];
unsigned short w = 0x8421u;
int s = -12345;
unsigned long l = 0x00422418UL;
long sl = -0x1234567L;
unsigned short bits;
unsigned char five = 7;
unsigned short sum;
unsigned char hits;
unsigned char uc = 201;
signed char sc = -77;

unsigned char touch(unsigned char k)
{
    fill1[k] += k;
    return (unsigned char)(fill0[k] + fill2[k]);
}

unsigned char same_bank(unsigned char k)
{
    return (unsigned char)(fill2[k] ^ 0x5A);
}

void main(void)
{
    unsigned char i;
    unsigned short v = 0xB5C3u, t;
    unsigned long u;
    for (i = 0; i < 70; i++) {
        fill0[i] = i;
        if (i & 1)
            fill1[i] = (unsigned char)(i * 3);
        else
            fill2[i] = (unsigned char)(i + 100);
        fill2[i] += same_bank(i);
    }
    for (i = 0; i < 16; i++) {
        bits = (unsigned short)((bits << 1) | ((v >> 15) & 1));
        t = (v >> 3) & 1;
        bits ^= (unsigned short)(t << 2);
        t = (v >> 9) & 1;
        bits ^= t;
        v <<= 1;
        if (fill1[i] > fill2[i])
            hits++;
        sum += touch(i);
        five = (unsigned char)(five * 5 + i);
    }
    sum += touch(3) + same_bank(4);
    w <<= 1;
    w <<= 2;
    w >>= 2;
    s = (s >> 2) + (s >> 8);
    t = (w >> 8) + (w << 8);
    w ^= t;
    l <<= 2;
    l >>= 2;
    u = (l << 8) ^ (l >> 8) ^ ((l & 0xFFFFUL) << 16) ^ (l >> 16);
    l ^= u;
    sl = (sl >> 2) + (sl >> 16);
    uc = (unsigned char)((uc >> 1) + (unsigned char)(sc >> 1));
    sc = (signed char)(sc >> 1);
    fill0[0] = fill1[1];
    fill0[3] = fill2[69];
    for (;;) ;
}
