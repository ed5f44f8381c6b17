/* Functions that return pointers, the result dereferenced at once: read, written, indexed,
   a member reached through it, and kept in a variable first. */
/* dump: q:1 r:1 s:2 w:1 x:1 m:2 e:1 z:1 */
struct pair { unsigned char k; unsigned short v; };
unsigned char buf[4] = {1, 2, 3, 4};
unsigned short wb[3] = {0x111, 0x222, 0x333};
struct pair pairs[2];
unsigned char q, r, w, x, e, z;
unsigned short s, m;
unsigned char *getp(unsigned char i) { return &buf[i]; }
unsigned short *getw(unsigned char i) { return wb + i; }
struct pair *getpair(unsigned char i) { return &pairs[i]; }
void main(void)
{
    unsigned char *t;
    t = getp(1);
    r = *t;
    q = *getp(2);
    s = *getw(2);
    *getp(0) = 9;
    w = buf[0];
    x = getp(1)[2];
    getpair(1)->v = 0x4321;
    getpair(1)->k = 0x5A;
    m = getpair(1)->v;
    e = pairs[1].k;
    *getw(0) += 5;
    z = (unsigned char)wb[0];
    for (;;) ;
}
