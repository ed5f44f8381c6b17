/* dump: r1:1 r2:1 r3:1 r4:1 r5:1 r6:1 */
/* The controlling value of a switch is promoted: a case value that a char cannot hold
   is never taken, not wrapped onto one that it can. */
signed char sc = -1;
unsigned char uc = 255;
unsigned char r1, r2, r3, r4, r5, r6;

unsigned char on_signed(signed char v)
{
    switch (v) {
    case 255: return 1;
    case -1: return 2;
    case 128: return 3;
    case -128: return 4;
    }
    return 9;
}

unsigned char on_unsigned(unsigned char v)
{
    switch (v) {
    case -1: return 1;
    case 255: return 2;
    case 256: return 3;
    case 0: return 4;
    }
    return 9;
}

void main(void)
{
    switch ((signed char)-1) {
    case 255: r1 = 1; break;
    default: r1 = 3;
    }
    r2 = on_signed(sc);
    r3 = on_signed(-128);
    r4 = on_unsigned(uc);
    r5 = on_unsigned(0);
    switch (sc) {
    case 0xFFFF: r6 = 1; break;
    case 0xFF: r6 = 2; break;
    default: r6 = 5;
    }
    for (;;) ;
}
