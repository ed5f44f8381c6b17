/* Long sums and differences over every pair of a table of edge values: bytes of 0 and of
   255 beside each other, so that a carry or a borrow meets a byte that wraps (the top
   byte's among them), the sign bit, 1 and -1. Each shape keeps a sum and an xor of its
   results: from two objects (x - y, x + y), from a computed left operand ((x + k) - y,
   (x + k) + y) and in place (x -= y, x += y). */
/* dump: dp:4 dx:4 cp:4 cx:4 ip:4 ix:4 sp:4 sx:4 tp:4 tx:4 ap:4 ax:4 */
const unsigned long vals[12] = { 0, 1, 0xFFFFFFFFul, 0x80000000ul, 0x7FFFFFFFul, 0x000000FFul,
                                 0x0000FF00ul, 0x00FF0000ul, 0xFF000000ul, 0x00010000ul,
                                 0x01000100ul, 0xFEFF00FFul };
unsigned long dp, dx, cp, cx, ip, ix, sp, sx, tp, tx, ap, ax;
unsigned char i, j;
void main(void)
{
    unsigned long x, y, d;
    for (i = 0; i < 12; i++)
        for (j = 0; j < 12; j++) {
            x = vals[i];
            y = vals[j];
            d = x - y;
            dp += d;
            dx ^= d + j;
            d = (x + 256) - y;
            cp += d;
            cx ^= d - i;
            d = x + y;
            sp += d;
            sx ^= d - j;
            d = (x + 0x01000000ul) + y;
            tp += d;
            tx ^= d + i;
            x -= y;
            ip += x;
            ix ^= x + i;
            x = vals[i];
            x += y;
            ap += x;
            ax ^= x - i;
        }
    for (;;) ;
}
