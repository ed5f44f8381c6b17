/* Signed long multiplication, division and remainder in one program on Q12A (each
   helper once): products, quotients and remainders of operands of both signs, the
   extremes among them, folded into one value. */
/* dump: s:4 */
unsigned long s;

/* (a wider long on the host gives the same low four bytes) */
void fold(unsigned long x)
{
    s = (s << 1) ^ x;
}

void step(long a, long b)
{
    fold((unsigned long)(a * b));
    fold((unsigned long)(a / b));
    fold((unsigned long)(a % b));
}

void main(void)
{
    step(-2147483647L - 1, 2147483647L);
    step(2147483647L, -1000003L);
    step(-123456789L, -7L);
    step(65535L, 65536L);
    step(-1L, 3L);
    for (;;) ;
}
