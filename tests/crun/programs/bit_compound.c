/* +=, -= and *= on a bit: the bit keeps the lowest bit of the result (the cases chosen
   give a bit's value in C as well). Bits are compared through bytes. */
/* dump: r:1 s:1 */
bit b, c, e, f;
unsigned char r, s, one = 1, nought;

void main(void)
{
    b += 1;
    r = b;
    c = 1;
    c -= 1;
    r += c * 2;
    e = 1;
    e *= one;
    r += e * 4;
    f = 1;
    f *= nought;
    r += f * 8;
    b -= one;
    s = b;
    e += nought;
    s += e * 2;
    c += one;
    s += c * 4;
    f -= nought;
    s += f * 8;
    for (;;) ;
}
