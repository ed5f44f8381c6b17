/* Bytes shifted in place through a pointer, by constants and by a variable, signed and
   unsigned, at an index too. */
/* dump: buf:3 sb:2 */
unsigned char buf[3] = {1, 200, 0x81};
signed char sb[2] = {-100, 64};
unsigned char *p = buf;
signed char *q = sb;
unsigned char k = 1;
void main(void)
{
    *p <<= 3;
    *p <<= k;
    p[k] >>= 2;
    p[2] >>= k;
    *q >>= 1;
    *q >>= k;
    q[k] <<= 1;
    for (;;) ;
}
