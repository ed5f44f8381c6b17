/* Signed long quotients at the edges on QEL12, where the helpers' code alone
   fills much of the chip: the most negative value and the largest, 1 and -1, and
   divisors above half the range. Each result goes into a fold (masked: the host's long
   may be wider). */
/* dump: s:4 */
unsigned long s;

void fold(long n, long d)
{
    s = (s << 1 | (s >> 31 & 1) ^ (unsigned long)(n / d)) & 0xFFFFFFFFUL;
}

void main(void)
{
    fold(-2147483647L - 1, 7L);
    fold(-2147483647L - 1, 2147483647L);
    fold(-2147483647L - 1, -2147483647L - 1);
    fold(2147483647L, -2147483647L - 1);
    fold(2147483647L, -1L);
    fold(-1000000000L, -65536L);
    fold(-7L, 2L);
    fold(7L, -2L);
    fold(65536L, 1073741824L);
    for (;;) ;
}
