/* Comparisons of 24-bit floats (the default) on Q12A: every relation, of both signs,
   the two zeros and the largest magnitudes, the results folded into bits. The comparisons lie three calls deep, so that their helper
   calls go without the return stack: each such call's entry and return point are
   labels of their own, which must not take the numbers of the helpers' own labels. */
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
    if (x == y)
        k ^= 5;
    if (x > y)
        k ^= 9;
    if (x != y)
        k ^= 3;
    if (x <= y)
        k ^= 17;
}

void run(void)
{
    compare(a, b);
    compare(b, c);
    compare(c, b);
    compare(d, e);
}

void main(void)
{
    run();
    for (;;) ;
}
