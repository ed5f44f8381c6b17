/* An integer changed by a float through a compound assignment computes in the float's
   type: in an element whose index moves (a[i++] += f) and through a pointer to a volatile
   integer, which is read once and written once. */
/* dump: a:4 i:1 v:2 u:1 */
short a[2] = {3, 10};
unsigned char i;
short v = 7;
unsigned char u = 200;
volatile short *vp = &v;
volatile unsigned char *up = &u;

void main(void)
{
    a[i++] += 0.75;
    a[i++] *= 1.5;
    *vp += 0.5;
    *vp *= 1.5;
    *up /= (signed char)-3;
    for (;;) ;
}
