/* main passes arrays of 12, 12 and 20 bytes to sum, which reads each one through a moving pointer. */
unsigned char out;
unsigned char sum(unsigned char *p, unsigned char n)
{
    unsigned char s = 0;
    while (n--) s += *p++;
    return s;
}

void main(void)
{
    unsigned char a[12];
    unsigned char b[12];
    unsigned char c[20];
    unsigned char i;
    for (i = 0; i < 12; i++) a[i] = i;
    for (i = 0; i < 12; i++) b[i] = i;
    for (i = 0; i < 20; i++) c[i] = i;
    /* The sums are 66, 66 and 190, and their total wraps in the unsigned char result. */
    out = sum(a, 12) + sum(b, 12) + sum(c, 20);
    for (;;) ;
}
