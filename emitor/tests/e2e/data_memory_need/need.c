/* main -> outer -> inner: 70 bytes of arrays above 60, beside 250 bytes of globals */
unsigned char g1[80], g2[80], g3[90], r;

static unsigned char inner(unsigned char k)
{
    /* inner is called inside outer's second loop while b is live, so its 60 bytes sit above
       outer's 70. */
    unsigned char a[60];
    unsigned char i, s = 0;
    for (i = 0; i < 60; i++)
        a[i] = k + i;
    for (i = 0; i < 60; i++)
        s ^= a[i];
    return s;
}

static unsigned char outer(unsigned char k)
{
    unsigned char b[70];
    unsigned char i, s = 0;
    for (i = 0; i < 70; i++)
        b[i] = g1[i] + k;
    for (i = 0; i < 70; i++)
        s += b[i] ^ inner(b[i]);
    return s;
}

void main(void)
{
    g2[3] = 4;
    g3[5] = g2[3];
    /* g3[5] holds 4, copied from g2[3], so outer runs with k = 4. */
    r = outer(g3[5]);
    for (;;) ;
}
