/* One-byte structures and unions that functions return, stored into elements, through
   pointers and into locals, passed on, chosen by conditionals and read by member. */
/* dump: e:3 a1:1 a2:2 l1:1 l2:1 c1:1 c2:1 q1:1 q2:1 h1:1 h2:2 */
struct B { unsigned char v; };
struct W { unsigned char v, w; };
struct O { unsigned char pre; struct B in; struct W wi; };
struct B e[3];
struct B a1, *pb;
struct W a2;
struct O o = {1, {0x42}, {0x43, 0x44}};
unsigned char l1, l2, c1, c2, q1, q2, h1;
unsigned short h2;
unsigned char k = 1;
struct B mk(unsigned char x) { struct B b; b.v = x * 3; return b; }
struct B inner(void) { return o.in; }
struct W innerw(void) { return o.wi; }
struct B through(struct B *p) { return *p; }
struct B parm(struct B b, unsigned char d) { b.v += d; return b; }
struct B pick(unsigned char c) { return c ? mk(c) : inner(); }
union UB { unsigned char c; struct B b; };
union UB ub(unsigned char x) { union UB u; u.c = x + 1; return u; }
void main(void)
{
    unsigned char i = 2;
    struct B loc = mk(7);
    struct B *pp = &e[1];
    e[i] = mk(5);
    *pp = mk(6);
    e[0] = inner();
    a1 = through(&o.in);
    a2 = innerw();
    l1 = loc.v;
    loc = parm(loc, 3);
    l2 = loc.v;
    c1 = (k ? mk(9) : inner()).v;
    c2 = pick(0).v + pick(2).v;
    pb = &a1;
    q1 = through(pb).v;
    q2 = ub(0x30).c;
    h1 = ub(0x10).b.v;
    h2 = mk(4).v * 300;
    for (;;) ;
}
