/* A bit-field incremented or decremented after its value is taken (x = s.f++): the value
   is the field's old one, and the field wraps at its own width, for narrow and wide,
   signed and unsigned fields, volatile ones and fields reached through a pointer. */
/* dump: r:24 s3:1 ws:2 */
struct bits {
    unsigned f : 3;
    signed g : 4;
    unsigned w : 11;
    signed v : 10;
    unsigned h : 5;
};
struct bits s;
volatile struct bits vs;
unsigned char r[24];
unsigned char s3;
unsigned int ws;

int twice(int a) { return a + a; }
int old_h(struct bits *p) { return p->h--; }

void main(void)
{
    struct bits *p = &s;
    int x;
    s.f = 7;
    x = s.f++; r[0] = x; r[1] = s.f;
    x = s.f--; r[2] = x; r[3] = s.f;
    x = ++s.f; r[4] = x;
    x = --s.f; r[5] = x;
    s.g = 7;
    x = s.g++; r[6] = x; r[7] = s.g;
    x = --s.g; r[8] = x;
    s.g = -8;
    x = s.g--; r[9] = x; r[10] = s.g;
    s.w = 2047;
    x = s.w++; r[11] = x >> 8; ws = s.w;
    s.v = -512;
    x = s.v--; r[12] = x >> 8; r[13] = s.v;
    x = ++s.v; r[14] = x >> 8;
    s.h = 31;
    r[15] = ++s.h;
    vs.f = 0;
    x = vs.f--; r[16] = x; r[17] = vs.f;
    vs.v = 511;
    x = vs.v++; r[18] = x >> 1; r[19] = vs.v >> 2;
    p->g = -1;
    r[20] = twice(p->g++); r[21] = p->g;
    s.h = 0;
    r[22] = old_h(p); r[23] = s.h;
    s3 = s.f | s.h << 3;
    for (;;) ;
}
