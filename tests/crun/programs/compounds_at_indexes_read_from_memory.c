/* Compound assignments to elements whose index is read from memory (another array's
   element, a volatile variable, a structure's member through a pointer), whose values
   are passed, tested or negated: the index is read once and the element changed once. */
/* dump: r:2 l:8 n:1 c:3 */
long g4[4] = {3, 1, 2, 0};
volatile unsigned char vi = 2;
struct P { unsigned char k, m; } pv = {1, 0}, *pp = &pv;
unsigned r;
unsigned char n;
unsigned short l[4] = {7, 8, 9, 10};
unsigned char c[3] = {5, 6, 250};
static unsigned f(unsigned a, unsigned b) { return a * b + 1; }

void main(void)
{
    unsigned char i;
    r = f(!(l[g4[0]] ^= 10), 65531U);
    if ((l[g4[1]] += 3) > 10) n++;
    r += f(l[g4[2]] -= 1, 3);
    r += f(c[vi] += 7, 2);
    while ((c[pp->k] -= 2) > 1) n++;
    for (i = 0; i < 2; i++)
        if (!(l[g4[i + 1]] &= 0xF1)) n += 4;
    r += f(c[pp->m] <<= 1, l[g4[3]] |= 0x100);
    for (;;) ;
}
