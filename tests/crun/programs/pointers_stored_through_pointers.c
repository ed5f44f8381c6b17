/* A pointer stored through a pointer to pointers where the value is wider than the
   pointer it goes to (QEL12 sizes pointer variables by their targets): a call's result,
   a pointer array cast to another pointer type, an assignment's value and an element
   of an array of pointers that holds only null pointers. */
/* dump: r1:1 r2:1 r3:1 r4:1 */
long g1 = 5, g38[2] = {7, 9};
unsigned char r1, r2, r3, r4;
long *gp;

long *pick(unsigned char k) { return k ? &g38[1] : &g1; }

void main(void)
{
    long *l30 = 0;
    long **l29 = &l30;
    long *l37[2];
    long *l18 = &g1;
    long **l20 = &l18;
    long *l60;
    long *l7[2];
    (*l29) = pick(1);
    r1 = (unsigned char)*l30;
    l37[0] = &g38[0];
    l37[1] = &g1;
    (*l20) = (long *)l37;
    r2 = (l18 == (long *)&l37[0]);
    (*l29) = (l60 = &g38[0]);
    r3 = (unsigned char)*l30 + (unsigned char)*l60;
    l7[0] = (void *)0;
    l7[1] = (void *)0;
    (*l20) = l7[1];
    r4 = (l18 == 0);
    for (;;) ;
}
