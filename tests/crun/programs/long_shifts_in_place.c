/* Longs shifted in place by one bit and by eight, both ways and of both signs (the sign
   copied in for a signed right shift, the bits shifted out dropped): globals, autos and
   a parameter, in loops that carry the value on, as the floating-point helpers
   normalise and align. */
/* dump: a:4 b:4 c:4 d:4 n:1 e:4 f:4 g:4 h:4 */
unsigned long a = 0x80000001UL, b = 0x80000001UL;
long c = -3, d = -0x20000001L;
unsigned char n;
long e, h = -0x12345678L;
unsigned long f = 0x89ABCDEFUL, g = 0x89ABCDEFUL;

long halve_twice(long x)
{
    x >>= 1;
    x >>= 1;
    return x;
}

long bytes_down(long x)
{
    x >>= 8;
    return x;
}

void main(void)
{
    unsigned long m = 0x00012345UL;
    a <<= 1;
    b >>= 1;
    c >>= 1;
    d <<= 1;
    d >>= 1;
    while (!(m & 0x80000000UL)) {
        m <<= 1;
        n++;
    }
    a ^= m;
    e = halve_twice(-1000001L) + halve_twice(7);
    f >>= 8;
    g <<= 8;
    g <<= 8;
    m >>= 8;
    f ^= m;
    h = bytes_down(h) ^ bytes_down(0x7F00FF00L);
    h >>= 8;
    for (;;) ;
}
