/* Conditions that change a byte by a compound assignment and compare its new value:
   sums, differences, shifts, products, logic, through a variable and through a
   pointer, in loops and ifs, signed and unsigned. */
/* dump: n:1 u:1 s:1 m:1 buf:2 hits:1 */
unsigned char seed = 3, u, n, m, hits;
signed char s = -100;
unsigned char buf[2] = {1, 200};
unsigned char *p = buf;
void main(void)
{
    while ((u += seed) < 20)
        n++;
    if ((u -= seed) == 18)
        hits |= 1;
    if ((u <<= 1) >= 36)
        hits |= 2;
    if ((u *= seed) != 108)
        hits |= 4;
    if (u ^= 108)
        hits |= 8;
    while ((s -= seed) > -120)
        n++;
    if ((m |= 0x81) > 0x80)
        hits |= 16;
    if ((m &= seed) < 2)
        hits |= 32;
    if ((*p += 200) > 200)
        hits |= 64;
    p++;
    if ((*p >>= 2) == 50)
        hits |= 128;
    for (;;) ;
}
