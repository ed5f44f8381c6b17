/* Multiplication, division and remainder of bytes and words of both signs: calls of the
   run-time helpers. short is the target's int, so the host computes at the same width. */
/* dump: m8:1 d8:1 r8:1 sd8:1 sr8:1 m16:2 d16:2 r16:2 sd16:2 sr16:2 */
unsigned char m8, d8, r8;
signed char sd8, sr8;
unsigned short m16, d16, r16;
short sd16, sr16;
unsigned char i;
void main(void)
{
    unsigned char a = 1, b = 3;
    unsigned short x = 7, y = 3;
    signed char p, q;
    short s, t;
    for (i = 0; i < 20; i++) {
        a = (unsigned char)(a * 7 + 13);
        b = (unsigned char)(b * 5 + 1);
        m8 += (unsigned char)(a * b);
        if (b != 0) {
            d8 ^= a / b;
            r8 += a % b;
        }
        p = (signed char)a;
        q = (signed char)(b | 1);
        sd8 += p / q;
        sr8 ^= p % q;
        x = (unsigned short)(x * 31 + 7);
        y = (unsigned short)(y * 13 + 5);
        m16 += (unsigned short)(x * y);
        if (y != 0) {
            d16 ^= x / y;
            r16 += x % y;
        }
        s = (short)x;
        t = (short)(y | 1);
        sd16 += (short)(s / t);
        sr16 ^= s % t;
    }
    for (;;) ;
}
