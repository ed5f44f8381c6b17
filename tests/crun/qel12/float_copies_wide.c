/* 32-bit floats copied to and from elements at a variable index and through a pointer,
   read back as integers. */
/* dump: q0:4 q1:4 */
double d[2] = {-2.0e6, 12345.0};
double *pd = d;
unsigned char i = 1;
double e = 65536.0, k;
long q0, q1;
void main(void)
{
    d[i] = e;
    k = d[0];
    *pd = d[i];
    q0 = (long)d[0];
    q1 = (long)k;
    for (;;) ;
}
