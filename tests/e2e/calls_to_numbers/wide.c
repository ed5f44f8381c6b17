/* A long result of a function at a number, called through a table beside a C function
   (too large for QEL12's RAM). */
typedef long (*lp)(long);
unsigned char hits, k;
long lr[2];
long shifted(long x) { return x << 4; }
lp ltab[2] = { (lp)0x280, shifted };
void main(void)
{
    for (k = 0; k < 2; k++) lr[k] = ltab[k](0x12345L + k);
    for (;;) ;
}
