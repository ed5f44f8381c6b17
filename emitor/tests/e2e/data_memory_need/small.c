/* Q12A: main -> sum -> twice, 14 bytes of array above 12, beside 40 bytes of globals */
unsigned char g1[14], g2[14], g3[12], r;

static unsigned char twice(unsigned char k)
{
    unsigned char a[12];
    unsigned char i, s = 0;
    for (i = 0; i < 12; i++)
        a[i] = k + i;
    for (i = 0; i < 12; i++)
        s ^= a[i] + a[i];
    return s;
}

static unsigned char sum(unsigned char k)
{
    unsigned char b[14];
    unsigned char i, s = 0;
    for (i = 0; i < 14; i++)
        b[i] = g1[i] + g2[i] + k;
    for (i = 0; i < 14; i++)
        s += twice(b[i]);
    return s;
}

void main(void)
{
    g3[5] = 4;
    r = sum(g3[5]);
    for (;;) ;
}
