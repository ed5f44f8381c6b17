/* Stores and compound assignments to bit-fields whose values are used (x = (vs.v |= k),
   f(p->g ^= 11), a field through a pointer tested after it was moved, volatile fields
   read once): the value is what the field keeps, wrapped to its width and, for a signed
   field, sign-extended. */
/* dump: r:16 */
struct bits { unsigned f : 3; signed g : 4; unsigned w : 11; signed v : 10; unsigned L : 3; };
struct bits s, *p = &s;
volatile struct bits vs;
unsigned char r[16];
long lg = 5;
int id(int a) { return a; }
void main(void)
{
    int x; long y;
    s.f = 5;
    x = (s.f += 6); r[0] = x;
    x = (s.g -= 9); r[1] = x;
    x = (p->w *= 300); r[2] = x; r[3] = x >> 8;
    x = (vs.v |= 0x155); r[4] = x; r[5] = x >> 8;
    r[6] = id(s.f = 9);
    r[7] = id(p->g ^= 11);
    y = lg + s.v++; r[8] = y;
    r[9] = (s.f++ ? 1 : 2);
    r[10] = s.f++ && p->g--;
    r[11] = (p->w-- , s.w);
    x = (s.L++); r[12] = x;
    r[13] = s.L;
    r[14] = vs.f++ + vs.g--;
    x = (vs.g = 9); r[14] ^= x << 3;
    r[15] = vs.f | vs.g << 4;
    for (;;) ;
}
