/* Unsigned long quotients and remainders at the edges on QEL12, where the helpers' code
   alone fills much of the chip: the largest values, 1, and divisors above half the
   range. Each result goes into a fold (masked: the host's long may be wider). */
/* dump: s:4 */
unsigned long s;

void fold(unsigned long n, unsigned long d)
{
    s = (s << 1 | (s >> 31 & 1) ^ n / d) & 0xFFFFFFFFUL;
    s = (s << 1 | (s >> 31 & 1) ^ n % d) & 0xFFFFFFFFUL;
}

void main(void)
{
    fold(4294967295UL, 2147483649UL);
    fold(4294967295UL, 3000000000UL);
    fold(3000000000UL, 4294967295UL);
    fold(4294967294UL, 2UL);
    fold(2147483648UL, 65535UL);
    fold(65536UL, 1UL);
    for (;;) ;
}
