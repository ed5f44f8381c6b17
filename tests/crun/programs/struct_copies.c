/* Structures and unions as values: assignments between globals, locals, array elements
   and objects reached through pointers, arguments and results, a union copied whole. */
/* dump: bytes:12 r1:2 r2:2 r3:2 r4:2 r5:1 r6:2 r7:2 r8:1 r9:2 r10:2 */
struct rec { unsigned char a; unsigned short b; unsigned short c; unsigned char d; };
struct trio { unsigned char x, y, z; };
union mix { unsigned short w; unsigned char b[2]; };
struct big { struct trio t[3]; unsigned short s; unsigned char tail; };

struct trio tri[4];
unsigned char bytes[12];
struct rec table[3], g, h;
struct rec *p, *q;
union mix u1, u2;
struct big b1, b2;
unsigned short r1, r2, r3, r4, r6, r7, r9, r10;
unsigned char r5, r8;

/* Each member is derived from v; make(3) gives a = 3, b = 0x104, c = 300, d = 0x56. */
struct rec make(unsigned char v)
{
    struct rec r;
    r.a = v;
    r.b = v + 0x101;
    r.c = v * 100;
    r.d = v ^ 0x55;
    return r;
}
unsigned short weigh(struct rec r) { return r.a + r.b + r.c + r.d; }
struct rec pick(unsigned char i) { return table[i]; }
/* Only the copy is changed: tri[3] keeps its order, and swap(tri[3]) gives {23, 13, 3}. */
struct trio swap(struct trio t) { unsigned char k = t.x; t.x = t.z; t.z = k; return t; }
unsigned short both(struct rec x, unsigned char k, struct rec y) { return x.b - y.c + k; }

void main(void)
{
    unsigned char i = 1, j = 2, n;
    struct rec local;
    struct trio t;
    g = make(3);
    table[i] = g;
    table[j] = make(40);
    p = &table[0];
    *p = table[1];
    p->a = 7;
    /* h is g with a set to 7, so r1 = 7 + 260 + 300 + 86 = 653. */
    h = *p;
    r1 = weigh(h);
    q = &table[2];
    *p = *q;
    /* table[0] now holds make(40), so r2 = 4000 + 40. */
    r2 = p->c + p->a;
    local = pick(j);
    r3 = local.b;
    local.d = 0;
    table[i] = local;
    r4 = table[1].b + table[1].d;
    r5 = table[i].a;
    u1.w = 0xA55A;
    u2 = u1;
    /* Reads the bytes in memory order, so the result depends on the target's byte order. */
    r6 = u2.b[0] * 256 + u2.b[1];
    for (n = 0; n < 4; n++) {
        tri[n].x = n;
        tri[n].y = n + 10;
        tri[n].z = n + 20;
    }
    t = swap(tri[3]);
    tri[0] = t;
    tri[1] = tri[2];
    for (n = 0; n < 4; n++) {
        bytes[3 * n] = tri[n].x;
        bytes[3 * n + 1] = tri[n].y;
        bytes[3 * n + 2] = tri[n].z;
    }
    /* 0x104 - 500 + 9 = -231, which wraps to 65305 in r7. */
    r7 = both(g, 9, make(5));
    b1.t[1] = tri[0];
    b1.s = 0x1234;
    b1.tail = 0x77;
    b2 = b1;
    /* b1.t[1] holds {23, 13, 3}, so r8 = 3 + 0x77 = 0x7A. */
    r8 = b2.t[1].z + b2.tail;
    r9 = b2.s;
    b1.s = 0;
    /* b2 was copied before b1.s was cleared, so r10 stays 0x1234. */
    r10 = b2.s + b1.s;
    for (;;) ;
}
