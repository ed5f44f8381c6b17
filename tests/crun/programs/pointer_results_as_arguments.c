/* A function's pointer result (of the declared two bytes) passed on as the argument of
   a one-byte pointer parameter, sized by its targets: nested calls, both arguments from
   calls, a result stored through the pointer it returns, and an element's address
   beside a call's result. */
/* dump: g6:4 g7:4 g8:4 r:1 s:2 */
long g6 = 5, g7, g8, g12[2];
unsigned char g5 = 2;
unsigned char r;
unsigned s;
long *gp;

long *f2(long *p3, unsigned p4) { *p3 += p4; return &g6; }
long *f1(long *a, long *b) { return *a > *b ? a : b; }
long *f15(long *a, long *b, unsigned char c) { *a += c; *b += 2 * c; return b; }

void main(void)
{
    gp = f2(f2(&g7, 3), 4);
    gp = f1(f2(&g8, 10), f2(&g7, 2));
    *f2(f1(&g7, &g8), 1) += 100;
    gp = f15(f2(&g12[0], 7), &g12[1], g5);
    s = (unsigned)g12[0] + 256u * (unsigned)g12[1];
    r = (gp == &g8) + 2 * (gp == &g6);
    for (;;) ;
}
