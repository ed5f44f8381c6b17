/* Structures that calls return, or that a call takes by value, are held in temporaries
   of the caller's frame. Temporaries whose statements never meet share their bytes: four
   50-byte results one after another fit where four of their own would not. Those alive
   at once (two arguments of one call), or whose bytes a pointer still reaches, keep
   bytes of their own. */
/* dump: r1:1 r2:2 r3:1 r4:2 r5:2 r6:1 r7:1 r8:2 r9:1 */
struct big { unsigned char b[50]; };
struct mid { unsigned char a; unsigned char arr[8]; int y; };

unsigned char r1, r3, r6, r7, r9;
int r2, r4, r5, r8;
unsigned char seed = 1, n = 9;

static struct big make(unsigned char s)
{
    struct big v;
    unsigned char k;
    for (k = 0; k < 50; k++)
        v.b[k] = s + k;
    return v;
}

static unsigned char first(struct big v) { return v.b[0] ^ v.b[49]; }

static struct mid mk(unsigned char s)
{
    struct mid m;
    unsigned char k;
    m.a = s;
    for (k = 0; k < 8; k++)
        m.arr[k] = s * 3 + k;
    m.y = s * 100 - 7;
    return m;
}

static int cmp(struct mid p, struct mid q) { return (p.y - q.y) * 4 + (p.arr[7] - q.arr[0]) + p.a - q.a; }

static struct mid shift(struct mid m)
{
    m.a += 1;
    m.y += m.arr[3];
    m.arr[0] ^= 0x55;
    return m;
}

static unsigned char sum(struct mid m) { return m.a + m.arr[0] + m.arr[7] + (unsigned char)m.y; }

static unsigned char peek(const unsigned char *p, unsigned char s) { return p[1] + p[6] + s; }

/* The first result's address is held for the call while the second is made: the two
   keep bytes of their own. */
static void pointers_into_results(void)
{
    r6 = peek(mk(3).arr, mk(8).arr[2]);
    r9 = peek(mk(2).arr + 1, mk(5).a);
}

void main(void)
{
    unsigned char k;
    /* one after another: one set of bytes */
    r1 = first(make(seed));
    r1 += first(make(seed + 1));
    r1 += first(make(seed + 2));
    r1 += first(make(seed + 3));
    /* alive at once */
    r2 = cmp(mk(1), mk(2)) + cmp(mk(7), mk(seed + 2));
    r3 = sum(mk(4)) + sum(mk(5));
    /* results of calls that take results */
    r4 = shift(shift(mk(6))).y + shift(mk(9)).arr[0];
    /* a member of a result, again and again */
    for (k = 0; k < 5; k++)
        r5 += mk(k).y ^ mk(k + 1).arr[k];
    while (mk(n).y > 300)
        n--;
    r8 = n;
    /* in the arms of a conditional */
    for (k = 0; k < 4; k++)
        r7 += (k & 1) ? first(make(k)) : sum(mk(k));
    pointers_into_results();
    for (;;) ;
}
