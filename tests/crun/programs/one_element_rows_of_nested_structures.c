/* Initialised arrays whose inner dimension is 1 (an array of one element is read as its
   element, its bracket kept in the value) of structures that open with a structure: the
   bracket of the row must not be taken for the structure's own. Rows of one and of two,
   a structure of structures of one member and one of a structure and a byte. */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 r6:2 r7:2 */
struct A { unsigned short f0; };
struct B { unsigned short x, y; };
struct S5 { struct A f0; struct A f1; };
struct S6 { struct B p; unsigned char c; };
struct S5 g1[2][1] = {{{{0xA9A9}, {0x1867}}}, {{{0x1111}, {0x2222}}}};
struct S6 g2[1][2] = {{{{1, 2}, 3}, {{4, 5}, 6}}};
struct S6 g3[1][1] = {{{{7, 8}, 9}}};
struct S5 g4[1] = {{{0x3333}, {0x4444}}};
static struct S5 g5[1][1] = {{{{0x5A5A}, {0x0F0F}}}};
unsigned short r1, r2, r3, r4, r5, r6, r7;

int main(void)
{
    r1 = g1[0][0].f1.f0 ^ g1[1][0].f0.f0;
    r2 = g1[1][0].f1.f0 + g1[0][0].f0.f0;
    r3 = g2[0][1].p.y * 10 + g2[0][0].c;
    r4 = g3[0][0].p.x * 100 + g3[0][0].p.y * 10 + g3[0][0].c;
    r5 = g4[0].f1.f0 - g4[0].f0.f0;
    r6 = g2[0][0].p.x + g2[0][1].c;
    r7 = g5[0][0].f0.f0 ^ g5[0][0].f1.f0;
    for (;;) ;
}
