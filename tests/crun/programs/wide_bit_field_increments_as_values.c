/* Bit-fields wider than a byte, signed and unsigned, incremented, decremented and changed
   by compound assignments as values, named and through a pointer: each value is the
   field's, wrapped to its width. */
/* dump: r:8 */
struct bits { unsigned w : 11; signed v : 10; };
struct bits s, *p = &s;
unsigned char r[8];
void a(void) { int x = p->w++; r[0] = x >> 3; r[1] = s.w >> 3; }
void b(void) { int x = s.v--; r[2] = x >> 2; r[3] = p->v >> 2; }
void c(void) { r[4] = (p->w += 1000) >> 4; r[5] = (s.v ^= 0x2AA) >> 1; }
void main(void)
{
    s.w = 2047; s.v = -512;
    a(); b(); c();
    r[6] = s.w >> 4; r[7] = s.v;
    for (;;) ;
}
