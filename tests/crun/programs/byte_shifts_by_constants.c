/* dump: ck:2 */
/* Bytes shifted by every constant count from 1 to 7, left and right, signed and
   unsigned, inside larger expressions: a byte of memory (rotated or swapped where it
   lies), a computed byte (copied into a scratch byte first) and a signed byte, at values
   whose bits reach both ends. The bits that the rotates bring in through the carry must
   not show in the result. */
const unsigned char vals[8] = {0, 1, 0x7F, 0x80, 0xFF, 0x55, 0xAA, 0x3C};
unsigned char u, t, z, r;
signed char s, q;
unsigned int ck;

void mix(unsigned char x)
{
    ck = (unsigned int)(ck * 33u + x);
}

#define ROUND(k)                                   \
    r = z; r ^= (unsigned char)(u << k); mix(r);   \
    r = z; r ^= (unsigned char)(u >> k); mix(r);   \
    r = z; r ^= (unsigned char)((unsigned char)(u + t) << k); mix(r); \
    r = z; r ^= (unsigned char)((unsigned char)(u + t) >> k); mix(r); \
    r = z; r ^= (unsigned char)(s >> k); mix(r);   \
    r = z; r ^= (unsigned char)((signed char)(s + q) >> k); mix(r); \
    r = (unsigned char)((unsigned char)(u >> k) + t); mix(r); \
    r = (unsigned char)((unsigned char)(s << k) | t); mix(r);

void low_counts(void) { ROUND(1) ROUND(2) ROUND(3) }
void nibble_counts(void) { ROUND(4) ROUND(5) }
void high_counts(void) { ROUND(6) ROUND(7) }

void main(void)
{
    unsigned char i;
    for (i = 0; i < sizeof vals; i++) {
        u = vals[i];
        s = (signed char)vals[i];
        z = (unsigned char)(i * 3);
        low_counts();
        nibble_counts();
        high_counts();
    }
    for (;;) ;
}
