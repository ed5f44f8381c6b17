/* Longs: shifted in place by constants, widened from words and bytes of both signs,
   passed to and returned from functions, read from constant tables in program memory
   with words beside them. */
/* dump: a:4 b:4 c:4 d:4 w:2 sum:4 n:1 */
const unsigned short words[4] = {1, 300, 40000u, 65535u};
const unsigned long longs[3] = {65536UL, 123456789UL, 4294967295UL};
unsigned long a = 0x12345678UL, b = 0x80000001UL, c, d;
long s = -1000000L;
unsigned short w;
unsigned long sum;
unsigned char n = 1;
unsigned long twice(unsigned long x) { return x + x; }
unsigned short low_half(unsigned long x) { return (unsigned short)x; }
void main(void)
{
    unsigned char i;
    short h = -3;
    signed char k = -5;
    a >>= 3;
    b <<= 5;
    s >>= 4;
    c = (unsigned long)(long)h + (unsigned long)(long)k + (unsigned long)s;
    d = twice(a);
    w = low_half(b);
    for (i = 0; i < 4; i++)
        sum += words[i];
    for (i = 0; i < 3; i++)
        sum ^= longs[i] >> n;
    if (++n != 2)
        n = 99;
    for (;;) ;
}
