/* Rows of one element (an array of one element is read as its element, its bracket kept
   in the value) of a structure that opens with a structure and has more members after it:
   the structure's own bracket must not be taken for an extra one around its first member,
   or the row after the first loses its values. */
/* dump: r1:2 r2:2 r3:2 */
struct B { unsigned short x, y; };
struct S7 { struct B p; unsigned char c; signed char d; };
struct S7 g6[2][1] = {{{{65535u, 6}, 0xE6, -63}}, {{{1, 7}, 0xE7, -64}}};
unsigned short r1, r2, r3;

int main(void)
{
    r1 = g6[0][0].p.x + g6[1][0].p.y * 100u + g6[1][0].p.x * 1000u;
    r2 = g6[0][0].c + g6[1][0].c * 256u;
    r3 = (unsigned short)(g6[0][0].d + g6[1][0].d * 3 + g6[0][0].p.y);
    for (;;) ;
}
