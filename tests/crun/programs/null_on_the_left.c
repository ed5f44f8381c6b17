/* A null pointer written on the left of a comparison ((void *)0 != p, 0 == p), with
   pointers of one and two bytes, read through a pointer to pointers, and an element's
   address; the truth taken as a byte, a word and a long. */
/* dump: r1:4 r2:2 r3:1 r4:4 r5:1 r6:2 r7:1 r8:4 */
long g28[4];
long *l113 = &g28[1];
long **g50 = &l113;
int *g54;
const char text[] = "abc";
const char *tp = text;
int g32, g100[3];
int *l143;
long r1, r4, r8;
unsigned r2, r6;
unsigned char r3, r5, r7;

void main(void)
{
    r1 = ((void *)0 != *g50);
    r2 = (0 == g54) + 2 * ((void *)0 != g54);
    r3 = (0 == l113);
    r4 = ((void *)0 == &g28[1]) + 2 * ((void *)0 != &g28[3]);
    if (&g32 != (l143 = &g100[2]))
        r5 = 1 + (0 != l143);
    r6 = (0 == tp) + 4 * ((void *)0 != tp + 1);
    *g50 = 0;
    r7 = (0 == *g50) + ((void *)0 != g50);
    r8 = ((void *)0 == (char *)&g28[2]);
    for (;;) ;
}
