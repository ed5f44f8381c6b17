/* A long product or quotient whose operand is a sum of a long and a narrower signed value:
   the multiplication helper takes unsigned operands, so the sign-extended term is
   converted twice, (unsigned long)(long)s, which must still fit a code rule and keep
   the sign. Autos beside them take the frame space the sums would use. Host long is
   wider, but a product's low four bytes are the same. */
/* dump: p0:4 p1:4 p2:4 p3:4 p4:4 */
long w1 = 123457L, w2 = -70000L, w3 = 1000003L;
short s1 = -12345;
signed char c1 = -100;
long p0, p1, p2, p3, p4;

void main(void)
{
    long t;
    unsigned long ut;
    t = w1 + 5;
    ut = (unsigned long)w2 * 3u;
    p0 = w3 * (w2 + s1);
    p1 = (w2 - s1) * w3;
    p2 = w3 * (w2 | c1);
    p3 = (w1 + c1) * (w2 + s1) + t;
    p4 = (long)ut * (w1 - s1);
    for (;;) ;
}
