/* Floats copied to and from elements at a variable index and through a pointer, read back
   as integers (the 24-bit form; float_copies_wide has the 32-bit one). */
/* dump: r:6 */
float f[3] = {3.0, -7.0, 100.0};
float *pf = f;
unsigned char i = 1, j = 2;
float g = -64.0, h;
short r[3];
void main(void)
{
    f[i] = g;
    *pf = f[j];
    h = f[i];
    pf = &f[j];
    *pf = h;
    r[0] = (short)f[0];
    r[1] = (short)f[1];
    r[2] = (short)f[2];
    for (;;) ;
}
