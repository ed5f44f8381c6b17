/* Tests made of the & or | of two truths whose operands are stores (a pointer stored
   through a pointer to pointers and compared with an address, a byte stored and compared
   with 0), which the simplifier turns into || or && after the statement was split: the
   test is made with jumps. */
/* dump: n:1 g30:1 */
long g6 = 5;
signed char g30;
unsigned char n;
static void f(signed char k)
{
    long l37 = k;
    long l40 = -1;
    long l32 = 3;
    long *p32 = &l32;
    long **l48 = &p32;
    signed char *l55 = &g30;
    if (((((*l48) = &l40) != &g6) & (((*l55) = (k, l37)) >= 0)))
        n++;
    if (((((*l48) = &g6) != &g6) | (((*l55) = (k, l37)) < 0)))
        n += 4;
    while (((*l48 = &g6) == &g6) & ((*l55 = (k, l37)) > 0))
        l37--, n += 16;
}
void main(void) { f(3); f(-2); for (;;) ; }
