/* Compound assignments to a volatile long reached through a pointer to pointers, whose
   values are truths of address comparisons: the long is read once into the operation
   and written once. */
/* dump: out:4 twice:4 */
volatile long g84 = 0x12345678L;
volatile long *volatile g84p = &g84;
volatile long *volatile *g83 = &g84p;
signed char g88 = -5, g89;
unsigned long l17 = 5U;
long out, twice;

void through_pointers(signed char *l229)
{
    (**g83) ^= (l17 && (&g88 != l229));
    out = g84;
    (**g83) ^= (l17 && (&g88 == l229)) + 0x100;
    (**g83) += (l17 || (&g89 == l229)) * 3;
    twice = g84;
}

void main(void)
{
    through_pointers(&g88);
    through_pointers(&g89);
    for (;;) ;
}
