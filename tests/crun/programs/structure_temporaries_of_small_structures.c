/* Small structures that calls return, or that calls take by value, held in temporaries
   of the caller's frame: those made one after another share their bytes, while two
   that one call takes, or a result that a call takes while another is made, keep bytes
   of their own. Small enough for QEL12's banks of 16 bytes. */
/* dump: r1:2 r2:2 r3:1 r4:2 r5:1 */
struct pt { unsigned char x, y; int z; unsigned char w; };

int r1, r2, r4;
unsigned char r3, r5;
unsigned char seed = 3;

static struct pt mk(unsigned char s)
{
    struct pt p;
    p.x = s;
    p.y = s + 7;
    p.z = (s << 8) + s + 40;
    p.w = s ^ 0x5A;
    return p;
}

static int cmp(struct pt a, struct pt b) { return (a.z - b.z) + (a.x - b.w); }

static struct pt flip(struct pt p)
{
    unsigned char t = p.x;
    p.x = p.w;
    p.w = t;
    p.z += p.y;
    return p;
}

static unsigned char low(struct pt p) { return p.x + p.y + p.w + (unsigned char)p.z; }

void main(void)
{
    unsigned char k;
    r1 = cmp(mk(1), mk(seed));
    r2 = flip(mk(seed)).z + flip(flip(mk(5))).x;
    r3 = low(mk(6)) + low(flip(mk(8)));
    for (k = 0; k < 4; k++)
        r4 += mk(k).z - mk(k + seed).y;
    for (k = 0; k < 3; k++)
        r5 += (k & 1) ? low(mk(k)) : mk(k + 1).w;
    for (;;) ;
}
