/* dump: sreg:1 ck:2 flips:1 top:1 */
/* A byte combined with one bit of another, x | (b & k) and x ^ (b & k) with k a single
   bit, which test the bit where it lies rather than keeping b & k in a temporary: bits
   0, 3 and 7 of a volatile port, of a byte of memory and of a computed byte, on either
   side of the operator, with a computed left byte; each bit both set and clear. And the
   top bit of a byte, b >> 7, xor-ed with a byte of memory or a computed byte, as a value
   and as the test of a jump (the byte's load sets Z for the test when the bit is clear),
   and stored as 0 or 1; with the bytes reached through a pointer as well. */
const unsigned char vals[6] = {0x00, 0x01, 0x08, 0x80, 0xFF, 0x76};
volatile unsigned char port;
unsigned char sreg, b, c, t, flips, top;
unsigned char cells[2], *p = cells;
unsigned int ck;

void mix(unsigned char x)
{
    ck = (unsigned int)(ck * 31u + x);
}

void main(void)
{
    unsigned char i;
    for (i = 0; i < sizeof vals; i++) {
        port = vals[i];
        b = vals[5 - i];
        c = (unsigned char)(i * 37);
        sreg = (unsigned char)((sreg << 1) | (port & 0x01));
        mix((unsigned char)((c << 1) | (port & 0x80)));
        mix((unsigned char)((b & 0x08) | (unsigned char)(c + 3)));
        mix((unsigned char)((unsigned char)(c >> 1) ^ (b & 0x80)));
        mix((unsigned char)((port & 0x08) ^ (unsigned char)(c - b)));
        mix((unsigned char)((unsigned char)(c + t) | ((unsigned char)(b + c) & 0x01)));
        mix((unsigned char)(((unsigned char)(b ^ c) & 0x80) ^ c));
        t = (unsigned char)(t + ((b & 0x08) | c));
        mix((unsigned char)((b >> 7) ^ c));
        mix((unsigned char)((c >> 7) ^ (unsigned char)(b + 1)));
        if ((b >> 7) ^ (c & 1))
            flips++;
        if ((c >> 7) ^ t)
            flips += 2;
        top = (unsigned char)(port >> 7);
        mix(top);
        top = (unsigned char)(b >> 7);
        mix(top);
        cells[i & 1] = vals[i];
        p = &cells[(i >> 1) & 1];
        mix((unsigned char)((c << 1) | (*p & 0x80)));
        mix((unsigned char)((*p & 0x01) ^ (unsigned char)(c + b)));
        mix((unsigned char)((*p >> 7) ^ c));
        mix((unsigned char)((b >> 7) ^ *p));
        if ((*p >> 7) ^ b)
            flips += 4;
        top = (unsigned char)(*p >> 7);
        mix(top);
    }
    mix(t);
    for (;;) ;
}
