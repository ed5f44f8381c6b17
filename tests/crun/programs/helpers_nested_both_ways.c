/* Two run-time helpers nested in each other both ways round, in two functions: each
   nesting asks for the inner helper's frames below the outer's parameters, and the two
   orders cannot both hold. The outer call's other arguments must not wait in its
   parameters while the inner helper (and the helpers it calls) run. */
/* dump: r:2 q:2 ur:2 uq:2 lr:4 lq:4 */
short r, q;
unsigned short ur, uq;
long lr, lq;
short n = -10692, a = 5, b = 1, c = 7, d = 3, e = 2;
unsigned short un = 54844u, ua = 9, ub = 2;
long ln = -700001L, la = 13, lb = 3;

void other(void)
{
    q = c / (d % e | 1);
    uq = ua / (ub % ua | 1);
    lq = la / (lb % la | 1);
}

void main(void)
{
    unsigned char i;
    other();
    for (i = 0; i < 2; i++) {
        r = n % (a / b | 1);
        ur = un % (ua / ub | 1);
        lr = ln % (la / lb | 1);
    }
    for (;;) ;
}
