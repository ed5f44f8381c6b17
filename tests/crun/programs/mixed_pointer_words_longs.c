/* Words and longs read through pointers to const that reach a table in program memory
   and an array in data memory alike: the pointer alone, at a constant offset, at a byte
   and at an int index. */
/* dump: a:2 b:2 la:4 lb:4 */
const unsigned short tw[3] = { 0x1234, 0xFEDC, 0x0F0F };
unsigned short rw[2] = { 0x1111, 0x2002 };
const long tl[2] = { 100000L, -3L };
long rl[1] = { 0x01020304L };
unsigned short a, b;
long la, lb;
unsigned char k = 1;
unsigned int n = 0;
static unsigned short wread(const unsigned short *p, unsigned char i) { return *p + p[1] + p[i]; }
static long lread(const long *p, unsigned int i) { return p[i]; }
void main(void)
{
    a = wread(tw, k + 1);
    b = wread(rw, k);
    la = lread(tl, k) + lread(rl, n);
    lb = lread(tl, n);
    for (;;) ;
}
