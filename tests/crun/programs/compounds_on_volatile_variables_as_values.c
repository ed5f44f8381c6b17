/* Compound assignments to volatile variables (of every width, one at a fixed address)
   whose values are tested or passed: each is read once into the operation and written
   once, and the value used is the one stored. */
/* dump: r:2 n:1 g:4 c:1 */
long volatile g = 5;
volatile unsigned char cell @ 0x70;
long p5;
unsigned r;
unsigned char n, c;
volatile unsigned char vb = 3;
volatile int vi = -4;
static int f(int a) { return a + 1; }
void main(void)
{
    cell = 0x10;
    ((g |= 0xE1) || p5);
    if ((g ^= 0xE1) || p5) n++;
    if ((cell |= 3) == 0x13) n += 2;
    r = f(vi += 5) + f(vb <<= 2);
    while ((vb -= 3) > 2) n += 4;
    c = cell + vb;
    for (;;) ;
}
