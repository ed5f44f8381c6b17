/* A pointer into a structure that a call returns (f(g().arr)): the result is copied
   out of the callee's parameter area into a temporary of the caller, which the frame
   may put in a bank that a pointer into the parameter area alone would not reach; the
   pointer reaches the temporary too. */
/* dump: r:1 r2:2 */
struct mid { unsigned char a; unsigned char arr[8]; int y; };
unsigned char r;
int r2;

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

static unsigned char sum(struct mid m) { return m.a + m.arr[0] + m.arr[7] + (unsigned char)m.y; }
static unsigned char peek(const unsigned char *p, unsigned char s) { return p[1] + p[6] + s; }

void main(void)
{
    /* results enough to fill the frame's first banks */
    r = sum(mk(1)) + sum(mk(2)) + sum(mk(3)) + sum(mk(4)) + sum(mk(5)) + sum(mk(6));
    r += peek(mk(3).arr, 1);
    r2 = peek(mk(9).arr + 1, r) + 1000;
    for (;;) ;
}
