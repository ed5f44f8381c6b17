/* A long read and written through a pointer parameter in one statement, decimal digits
   to binary and to BCD. */
/* dump: a:2 b:4 c:4 d:4 e:1 */
char buf[8] = "1234";
unsigned short a;
unsigned long b, c, d;
unsigned char e;
unsigned long to_bcd(unsigned short v)
{
    unsigned long bcd = 0;
    unsigned char i, d;
    for (i = 0; i < 16; i++) {
        for (d = 0; d < 20; d += 4)
            if (((bcd >> d) & 0xF) >= 5)
                bcd += 3UL << d;
        bcd = (bcd << 1) | ((v >> 15) & 1);
        v <<= 1;
    }
    return bcd;
}
unsigned short atou(const char *s, unsigned long *bcd)
{
    unsigned short v = 0;
    for (*bcd = 0; *s >= '0' && *s <= '9'; s++) {
        v = v * 10 + (unsigned char)(*s - '0');
        *bcd = (*bcd << 4) | (unsigned char)(*s - '0');
    }
    return v;
}
void main(void)
{
    a = atou(buf, &b);
    c = to_bcd(1234);
    d = to_bcd(7);
    e = buf[4] != 0;
    for (;;) ;
}
