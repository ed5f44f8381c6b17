/* A truth value and-ed with a known truth (the "1" that "k || y" becomes once k is known
   to be 1, on the left of "&") and with a comparison of a long and a converted call's
   result, taken as a byte. */
/* dump: r:8 */
signed char half(signed char a) { return a >> 1; }
unsigned char r[8];
long gl = 3;
static const int ys[4] = {100, -100, 7, 2};

void f(unsigned char i)
{
    long l = gl;
    int k = 1;
    r[i] = (char)((k || ys[i]) & ((l |= ys[i]) <= half(ys[i])));
    r[i + 4] = (char)((k && ys[i]) | ((l ^= ys[i]) > half(ys[i])));
}

void main(void)
{
    unsigned char i;
    for (i = 0; i < 4; i++) f(i);
    for (;;) ;
}
