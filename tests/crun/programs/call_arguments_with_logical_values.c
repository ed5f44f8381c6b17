/* dump: g:4 r:8 */
/* A call among the arguments of a call is made into a temporary first; when the value
   that passes it on is a logical or conditional one (lowered to jumps in front of the
   statement), the temporary must still be set before it is read. */
signed char lft = 3;
long on = 1;
short g[2];
short r[4];
signed char first(void) { return lft; }
int mul(int a, int b) { return a * b; }
int minus9(long p) { return (int)(p - 9); }
int pass(unsigned long p) { return (int)p; }

void main(void)
{
    r[0] = pass(g[1] |= (mul(first(), minus9(0)) && on));
    lft = 0;
    r[1] = pass(g[0] += (mul(first(), minus9(1)) || !on));
    lft = 2;
    r[2] = pass(mul(first(), minus9(0)) > 0 ? 5 : 7);
    r[3] = pass((mul(first(), minus9(2)) && on) + 10);
    for (;;) ;
}
