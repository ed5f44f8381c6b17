/* A frame larger than what is left of a bank goes over two banks, part by part, and
   leaves the end of the first bank free; the bytes of its small autos, and the frames of
   its callers, take such gaps, so that a program whose frames only fit without them runs
   on QEL12's 16-byte banks: a digit buffer as printf's formatter keeps one, below a
   caller that holds the value. */
/* dump: out:12 pos:1 total:2 */
unsigned char out[12];
unsigned char pos;
unsigned short total;

void put(unsigned char c)
{
    out[pos] = c;
    pos++;
}

void repeat(unsigned char c, unsigned char n)
{
    for (; n != 0; n--)
        put(c);
}

/* the digits of v in the base, after lead zeros */
void digits(unsigned short v, unsigned char base, unsigned char lead)
{
    unsigned char buf[11];
    unsigned char n, d, i, k, m, z;
    n = 0;
    while (v != 0) {
        d = 0;
        i = 16;
        do {
            d <<= 1;
            if ((short)v < 0)
                d |= 1;
            v <<= 1;
            if (d >= base) {
                d -= base;
                v |= 1;
            }
        } while (--i != 0);
        buf[n] = (unsigned char)(d < 10 ? d + '0' : d + 'a' - 10);
        n++;
    }
    k = n;
    m = lead;
    z = m > k ? m - k : 0;
    repeat('0', z);
    while (n != 0) {
        n--;
        put(buf[n]);
    }
}

void number(unsigned char which)
{
    unsigned short v;
    unsigned char base, lead;
    v = which == 1 ? 54321u : 0xBEEFu;
    base = which == 1 ? 10 : 16;
    lead = which == 1 ? 0 : 1;
    digits(v, base, lead);
    total += (unsigned char)v + base + lead;
}

void main(void)
{
    number(1);
    number(2);
    for (;;) ;
}
