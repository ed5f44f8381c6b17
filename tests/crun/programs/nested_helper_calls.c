/* A helper called inside the arguments of another call of the same helper (a quotient
   divided by a quotient): the inner call runs before the outer call's first store. */
/* dump: x:2 y:2 */
short x, y, a = 1234, b = -7, c = 10835, d = 3;
void main(void)
{
    x = (short)(a * b) / (short)(c / d);
    y = (short)(a / b) % (short)(c % d | 1);
    for (;;) ;
}
