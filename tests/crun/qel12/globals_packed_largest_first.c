/* Three words with first values, used often, go first by their weights: one into
   common memory, two into the first bank, which they leave 12 bytes; four 14-byte arrays
   then need the other banks and one more. Packed largest first, each array takes a bank
   of its own and the words the ends of two. */
/* dump: x:2 y:2 z:2 a:14 b:14 c:14 d:14 */
unsigned int x = 0x1234, y = 0x0F0F, z = 7;
unsigned char a[14], b[14], c[14], d[14];

void main(void)
{
    unsigned char i;
    for (i = 0; i < 14; i++) {
        x += y;
        y ^= x;
        z += x;
        a[i] = (unsigned char)x;
        b[i] = (unsigned char)y;
        c[i] = (unsigned char)(z >> 8);
        d[i] = (unsigned char)(y >> 8);
    }
    x ^= a[3];
    y ^= d[13];
    z ^= c[1] + b[2];
    for (;;) ;
}
