/* Pointers that only ever hold a null pointer, stored through a pointer to pointers
   into an element of an array of pointers and into a volatile pointer (both kept at
   their declared width), beside a pointer with a target stored the same way. */
/* dump: r:1 s:1 */
union U1 { int a; char b; };
union U1 g63, g64;
union U1 *g172[2] = {&g63, &g63};
union U1 **g171 = &g172[0];
struct S0 { int x; };
struct S0 g431;
struct S0 * volatile g432 = &g431;
struct S0 ** volatile g430 = &g432;
unsigned char r, s;

void main(void)
{
    union U1 *l476 = (void *)0;
    struct S0 *l429 = (void *)0;
    union U1 *l5 = &g64;
    (*g171) = l476;
    r = (g172[0] == 0) + 2 * (g172[1] == &g63);
    (*g430) = l429;
    r += 4 * (g432 == 0);
    g171 = &g172[1];
    (*g171) = l5;
    r += 8 * (g172[1] == &g64);
    g172[1]->b = 9;
    s = g64.b;
    for (;;) ;
}
