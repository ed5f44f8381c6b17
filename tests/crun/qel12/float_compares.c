/* Comparisons of 24-bit floats (the default) on Q12A: of both signs, equal ones, the
   two zeros and the largest magnitudes, each pair both ways round, the results packed
   into bits. */
/* dump: k:4 */
float a = -1.5f, b = 0.0f, c = -0.0f, d = 3.0e38f, e = -3.0e38f;
unsigned long k;

void compare(float x, float y)
{
    k <<= 2;
    if (x < y)
        k |= 1;
    if (y >= x)
        k |= 2;
}

void main(void)
{
    compare(a, b);
    compare(b, c);
    compare(c, b);
    compare(d, e);
    compare(e, a);
    compare(a, a);
    compare(d, d);
    compare(b, d);
    for (;;) ;
}
