/* dump: us:2 ul:4 uc:1 l:4 ud:4 ub:2 sum:2 */
/* A signed bit-field read as an unsigned type (assigned to one, or cast) is a negative
   value converted: its sign reaches every bit of the wider type. */
struct s { signed a : 9; signed b : 3; signed d : 7; };
struct s g = {-5, -2, -40};
unsigned short us, ub, sum;
unsigned long ul, ud;
unsigned char uc;
long l;

void main(void)
{
    us = g.a;
    ul = g.a;
    uc = g.a;
    l = g.a;
    ud = (unsigned long)g.d;
    ub = (unsigned short)g.b * 3;
    sum = (unsigned short)g.a + (unsigned short)g.d;
    for (;;) ;
}
