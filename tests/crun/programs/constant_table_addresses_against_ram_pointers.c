/* The address of an element of a constant table (in program memory) compared for
   equality with a pointer that reaches only RAM, after a comma whose left part is a
   call: never equal; and with a pointer that may reach the table, equal where it
   points there. */
/* dump: r:2 n:1 m:1 */
unsigned r;
unsigned char n, m;
int g = 4;
static int h(int a) { return a + 1; }
static void f(unsigned char k)
{
    const unsigned short l231[4] = {0xFE4D, 0xFE4D, 0xFE4D, 0xFE4D};
    unsigned short l366 = 1U;
    const unsigned short *l408[1];
    const unsigned short *either;
    int l407;
    l408[0] = &l366;
    either = k ? &l231[3] : &l366;
    r = ((l407 = h(g)), &l231[3]) == l408[0];
    r += (((g = h(k)), &l231[3]) != l408[0]) * 2;
    if (((l407 += h(k)), &l231[2]) == l408[0]) r += 4;
    m += (((g = h(k)), &l231[3]) == either) * (k + 1);
    n = (unsigned char)l231[k] + l407;
}
void main(void) { f(0); f(1); for (;;) ; }
