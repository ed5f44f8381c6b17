/* "a /= b" and "a %= b" whose operands differ in sign or width divide in int: an unsigned
   char divided by a negative signed char is not a byte division. */
/* dump: a:1 c:1 e:1 f:2 g:1 */
unsigned char a = 200, c = 200, e = 200;
signed char b = -3, g = -100;
short f = -30000;
unsigned char u = 7;
void main(void)
{
    a /= b;
    c %= b;
    e = (unsigned char)(e / b);
    f /= u;
    g %= u;
    for (;;) ;
}
