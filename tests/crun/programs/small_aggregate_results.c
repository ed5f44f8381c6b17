/* Small structures and unions as function results: one to five bytes, from constant
   and RAM sources, stored, read by member, passed on and returned again. */
/* dump: a1:1 a2:2 a3:3 a4:4 a5:5 b1:1 b3:3 u1:1 u3:3 m1:1 m2:1 m3:1 m4:1 m5:1 n1:1 n2:2 k1:1 k3:3 v1:1 */
struct S1 { signed f0 : 7; };
struct S2 { unsigned char x, y; };
struct S3 { unsigned char x, y, z; };
struct S4 { unsigned short w; unsigned char p, q; };
struct S5 { unsigned char x[5]; };
union U1 { unsigned char b; signed char s; };
union U3 { struct S3 t; unsigned char b; };

static const struct S1 c1 = {0};
static const struct S2 c2 = {0x12, 0x34};
static const struct S3 c3 = {1, 2, 3};
static const struct S4 c4 = {0x5678, 9, 10};
static const struct S5 c5 = {{11, 12, 13, 14, 15}};
struct S1 r1 = {-3};
struct S3 r3 = {0x21, 0x22, 0x23};
union U1 ru1;
union U3 ru3;

struct S1 a1, b1, k1;
struct S2 a2;
struct S3 a3, b3, k3;
struct S4 a4;
struct S5 a5;
union U1 u1, v1;
union U3 u3;
unsigned char m1, m2, m3, m4, m5, n1;
unsigned short n2;

struct S1 f1(int p) { return c1; }
struct S2 f2(int p) { return c2; }
struct S3 f3(int p) { return c3; }
struct S4 f4(int p) { return c4; }
struct S5 f5(int p) { return c5; }
struct S1 g1(unsigned char p) { struct S1 t = r1; if (p) t.f0 = p; return t; }
struct S3 g3(unsigned char p) { struct S3 t = r3; t.y = p; return t; }
union U1 h1(unsigned char p) { return ru1; }
union U3 h3(unsigned char p) { return ru3; }
struct S1 pass1(struct S1 s) { return s; }
struct S3 pass3(struct S3 s) { return s; }
struct S1 again1(unsigned char p) { return g1(p); }
struct S3 again3(unsigned char p) { return g3(p); }
unsigned char take1(struct S1 s, unsigned char k) { return s.f0 + k; }
struct S1 (*fp1)(unsigned char) = g1;

void main(void)
{
    a1 = f1(1);
    a2 = f2(2);
    a3 = f3(3);
    a4 = f4(4);
    a5 = f5(5);
    b1 = g1(0);
    b3 = g3(0x44);
    ru1.b = 0x9A;
    u1 = h1(7);
    ru3.t.z = 0x5C;
    u3 = h3(8);
    m1 = f1(9).f0 + 5;
    m2 = g1(6).f0;
    m3 = g3(0x31).y;
    m4 = h1(1).s;
    m5 = g1(0).f0 - 1;
    n1 = take1(g1(4), 2);
    n2 = f2(0).x + f4(0).q;
    k1 = pass1(again1(0));
    k3 = pass3(again3(0x66));
    v1.b = fp1(11).f0;
    for (;;) ;
}
