/* Calls to functions at numbers, as firmware calls a routine of a boot loader or of ROM:
   rom.as places the routines at 0x100, 0x200 and 0x240, each in a psect that the driver
   puts at its address, and gives them their parameter areas ?at_<address>h. A number
   made a function pointer is held in variables, parameters and initialised globals and
   called through them, and compares equal to the same number made a pointer. */
typedef int (*fp)(int);
unsigned char hits, b, same;
int r, r2, r3, r4;
fp high = (fp)0x200;
static int apply(fp g, int x) { return g(x); }
void main(void)
{
    fp p;
    ((void (*)(void))0x100)();
    ((void (*)(void))0x100)();
    r = ((fp)0x200)(5);
    b = ((unsigned char (*)(unsigned char, unsigned char))0x240)(7, 9);
    p = (fp)0x200;
    r2 = p(0x20);
    r3 = apply((fp)0x200, 0x30);
    r4 = high(0x40);
    same = (p == (fp)0x200) + 2 * (high != (fp)0x200);
    for (;;) ;
}
