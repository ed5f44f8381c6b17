/* A zero-extended byte added to and taken from a word in place (w += b, w -= b): the
   carry into and the borrow out of the high byte, for unsigned and signed words, bytes
   from a global, a volatile, an automatic, an element and a call, and words in another
   place than the byte. */
/* dump: u:12 s:8 other:4 cnt:2 vs:2 */
unsigned short u[6] = { 0x00FF, 0xFFFF, 0x1280, 0x0000, 0x7FFF, 0x0100 };
short s[4] = { -1, 0x7FF0, -32768, 0x0080 };
unsigned char bytes[4] = { 0x01, 0xFF, 0x80, 0x7F };
volatile unsigned char vb = 0x81;
unsigned char pick = 2;
unsigned short other[2];
unsigned short cnt, vs;

static unsigned char twice(unsigned char x) { return (unsigned char)(x * 2); }

void main(void)
{
    unsigned char i, b;
    for (i = 0; i < 4; i++) {
        b = bytes[i];
        u[0] += b;
        u[1] += bytes[i];
        u[2] -= b;
        u[3] -= bytes[(i + 1) & 3];
        u[4] += twice(b);
        u[5] -= vb;
        s[i] += b;
        s[(i + 2) & 3] -= b;
        other[0] += bytes[pick];
        other[1] -= bytes[3 - i];
        cnt += i;
        vs -= vb;
    }
    cnt -= pick;
    for (;;) ;
}
