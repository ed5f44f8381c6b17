/* Floats of both widths copied to and from elements at a variable index and through
   pointers, then read back as integers. */
/* dump: r:8 q0:4 q1:4 */
float f[3] = {3.0, -7.0, 100.0};
float *pf = f;
double d[2] = {-2.0e6, 12345.0};
double *pd = d;
unsigned char i = 1, j = 2;
float g = -64.0, h;
double e = 65536.0, k;
short r[4];
long q0, q1;
void main(void)
{
    f[i] = g;
    *pf = f[j];
    h = f[i];
    r[0] = (short)f[0];
    r[1] = (short)f[1];
    r[2] = (short)h;
    pf = &f[j];
    *pf = h;
    r[3] = (short)f[2];
    d[i] = e;
    k = d[0];
    *pd = d[i];
    q0 = (long)d[0];
    q1 = (long)k;
    for (;;) ;
}
