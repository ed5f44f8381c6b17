/* A function's pointer result (of the declared two bytes) passed on as the argument of
   a one-byte pointer parameter, sized by its targets: nested calls, both arguments from
   calls, and a result stored through the pointer it returns. */
/* dump: g6:4 g7:4 g8:4 r:1 */
long g6 = 5, g7, g8;
unsigned char r;
long *gp;

long *f2(long *p3, unsigned p4) { *p3 += p4; return &g6; }
long *f1(long *a, long *b) { return *a > *b ? a : b; }

void main(void)
{
    gp = f2(f2(&g7, 3), 4);
    gp = f1(f2(&g8, 10), f2(&g7, 2));
    *f2(f1(&g7, &g8), 1) += 100;
    r = (gp == &g8) + 2 * (gp == &g6);
    for (;;) ;
}
