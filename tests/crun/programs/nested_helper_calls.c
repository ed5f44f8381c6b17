/* A helper called inside the arguments of another call of the same helper (a quotient
   divided by a quotient): the inner call runs before the outer call's first store. When
   both arguments call it, the second is worked out before either is stored. */
/* dump: x:2 y:2 z:2 */
short x, y, a = 1234, b = -7, c = 10835, d = 3;
unsigned short z = 0xffff, e = 105;
signed char s;
void main(void)
{
    x = (short)(a * b) / (short)(c / d);
    y = (short)(a / b) % (short)(c % d | 1);
    z &= (unsigned short)(50326u % (e | 1)) % (unsigned short)((unsigned short)s % 19183u | 1) ? 5 : 60438u;
    for (;;) ;
}
