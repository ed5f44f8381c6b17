/* Pointers compared with a null pointer written on the left ((void *)0 != p, 0 == p),
   of one and two bytes, read through a pointer to pointers, and with an element's
   address; an object's address against a pointer that another pointer reaches (kept at
   its declared width), and against a pointer cast to another type. The truth taken as a
   byte, a word and a long. */
/* dump: r1:4 r2:2 r3:1 r4:1 r5:1 r6:1 r7:1 r8:1 r9:1 r10:1 */
long g28[3];
long *l113 = &g28[1];
long **g50 = &l113;
int *g54;
const char text[] = "abc";
const char *tp = text;
unsigned char g32, g100[3];
unsigned char *l143;
long r1;
unsigned r2;
unsigned char r3, r4, r5, r6, r7, r8, r9, r10;
unsigned g33[2];
unsigned **pp;

void main(void)
{
    r1 = ((void *)0 != *g50);
    r2 = (0 == g54) + 2 * ((void *)0 != g54);
    r3 = (0 == l113);
    r4 = ((void *)0 == &g28[1]) + 2 * ((void *)0 != &g28[2]);
    if (&g32 != (l143 = &g100[2]))
        r5 = 1 + (0 != l143);
    r6 = (0 == tp) + 4 * ((void *)0 != tp + 1);
    *g50 = 0;
    r7 = (0 == *g50) + ((void *)0 != g50);
    r8 = ((void *)0 == (char *)&g28[2]);
    {
        unsigned *l281 = &g33[1];
        pp = &l281;
        r9 = (&g32 != (unsigned char *)l281) + 2 * (&g33[0] != l281) + 4 * (&g33[1] == *pp);
        r10 = ((unsigned *)&g32 == l281) + 2 * ((long *)&g33[1] != (long *)l281);
        if (&g33[1] == l281)
            r10 += 4;
    }
    for (;;) ;
}
