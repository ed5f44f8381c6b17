/* Words and longs read from constant tables through pointers to const: the pointer
   alone, at a constant offset, at a byte and an int index, walked along the table; and
   the first element named by the table alone. */
/* dump: w:2 ws:2 l:4 ls:4 first:4 */
const unsigned short tw[4] = { 0x1234, 0xFEDC, 7, 0x8001 };
const long tl[3] = { 100000L, -2L, 0x7F00FF01L };
unsigned short w, ws;
long l, ls, first;
unsigned char i = 2;
unsigned int n = 1;
static unsigned short wpick(const unsigned short *p, unsigned char k) { return *p + p[1] + p[k]; }
static unsigned short wsum(const unsigned short *p, unsigned char count)
{
    unsigned short t = 0;
    while (count--)
        t += *p++;
    return t;
}
static long lpick(const long *p, unsigned int k) { return p[k] - p[2]; }
static long lfirst(const long *p) { return *p; }
void main(void)
{
    w = wpick(tw, i);
    ws = wsum(tw + 1, 3);
    l = lpick(tl, n);
    ls = lfirst(tl + 1);
    first = tl[0] + tw[0];
    for (;;) ;
}
