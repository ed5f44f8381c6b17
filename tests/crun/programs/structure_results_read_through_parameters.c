/* A function that returns a structure read through its pointer parameter (return *p,
   return p[i], as the value stored through that same pointer): the result goes into the
   parameter area over the parameter, byte by byte, so the address must be taken before
   the first byte is written. A structure of bit-fields, one of bytes and a word. */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 r6:2 */
struct F { unsigned f0 : 3; volatile unsigned f1 : 11; volatile signed f2 : 8; short f3; };
struct P { unsigned char a; unsigned short b; signed char c; short d; };
struct F fs[2] = {{265, 22, -4, 9}, {3, 1000, 100, -7}};
struct F *fp = &fs[1];
struct P ps[2] = {{1, 22, -4, 9}, {3, 4000, -100, 77}};
unsigned short r1, r2, r3, r4, r5, r6;

struct F copy_f(struct F *p) { return *p; }
struct P copy_p(struct P *p, unsigned char i) { return p[i]; }

int main(void)
{
    *fp = copy_f(fp);
    fs[0] = copy_f(&fs[0]);
    r1 = fs[1].f0 + fs[1].f1 * 8u;
    r2 = (unsigned short)(fs[1].f2 + fs[1].f3 * 256 + fs[0].f2 + fs[0].f3);
    ps[0] = copy_p(ps, 1);
    ps[1] = copy_p(&ps[1], 0);
    r3 = ps[0].a + ps[0].b;
    r4 = (unsigned short)(ps[0].c + ps[0].d * 3);
    r5 = ps[1].b + ps[1].a;
    r6 = (unsigned short)(ps[1].c + ps[1].d);
    for (;;) ;
}
