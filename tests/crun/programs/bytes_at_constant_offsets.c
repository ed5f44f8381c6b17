/* A byte of a variable at a constant offset, named through its address cast to a byte
   pointer, through a union and through a cast of the address plus a constant: read,
   stored, changed in place (|=, &=, ^=, +=, shifts) and tested, on globals of two banks,
   autos and parameters, the bytes of one long in turn as the floating-point helpers
   take them. */
/* dump: g:4 h:4 w:2 r:4 s:4 t:1 u:4 k:2 q:2 */
#define BYTE(x, i) (((unsigned char *)&(x))[i])
union parts { unsigned long l; unsigned char b[4]; };
unsigned long g = 0x12345678UL, h;
unsigned short w = 0xBEEF;
unsigned char r[4], s[4], t;
union parts u;
unsigned short k;
unsigned char q[2];

unsigned long swap_ends(unsigned long x)
{
    unsigned char c = BYTE(x, 0);
    BYTE(x, 0) = BYTE(x, 3);
    BYTE(x, 3) = c;
    BYTE(x, 1) ^= 0xFF;
    *((unsigned char *)&x + 2) += 1;
    return x;
}

unsigned char low_bit_up(unsigned char c)
{
    return (unsigned char)(c << 7);
}

unsigned char exponent(unsigned long x)
{
    BYTE(x, 3) &= 0x7F;
    return (unsigned char)(BYTE(x, 3) << 1) | (BYTE(x, 2) >> 7);
}

void main(void)
{
    unsigned long a = 0xC0490FDBUL;
    unsigned char i;
    for (i = 0; i < 4; i++)
        r[i] = BYTE(g, i);
    r[0] = BYTE(g, 3);
    BYTE(g, 2) |= 0x40;
    BYTE(g, 0) &= 0xF0;
    BYTE(g, 1) <<= 1;
    BYTE(g, 3) >>= 2;
    s[0] = BYTE(a, 3) & 0x80;
    BYTE(a, 3) &= 0x7F;
    s[1] = exponent(a);
    s[2] = BYTE(w, 1);
    BYTE(w, 0) = s[2];
    s[3] = ((unsigned char *)&w)[0] - 1;
    h = swap_ends(g);
    u.l = 0xA1B2C3D4UL;
    u.b[2] = 0x5A;
    u.b[0] += u.b[3];
    t = 0;
    if (BYTE(a, 0) & 1)
        t |= 1;
    if (u.b[1] == 0xC3)
        t |= 2;
    if (*((unsigned char *)&g + 3) != 0)
        t |= 4;
    k = (unsigned short)BYTE(h, 3) << 8 | BYTE(h, 0);
    q[0] = low_bit_up(BYTE(g, 1)) | low_bit_up(3) >> 1;
    q[1] = (unsigned char)(BYTE(w, 1) << 7) ^ (unsigned char)(r[2] >> 7);
    for (;;) ;
}
