/* A call made among the arguments of another call runs before that callee, while the
   arguments stored into its parameter block wait (a run-time helper's call among the
   arguments runs after the first ones are stored): only that block must lie clear of
   the inner call's frame, and the rest of the callee's frame may take the same bytes. Two
   functions that are each called among the other's arguments (in two statements) keep
   their whole frames apart. Without the sharing the frames and the globals do not fit
   the chip's RAM. */
/* dump: r1:4 r2:2 r3:2 r4:2 r5:4 */
long r1, r5;
int r2, r3, r4;
unsigned char g1[70], g2[70];

static unsigned char mix(unsigned char *p, unsigned char n, unsigned char seed)
{
    unsigned char s = seed;
    while (n--) {
        s = (unsigned char)(s * 5 + 17);
        *p++ ^= s;
    }
    return s;
}

/* its autos fill most of a bank */
static int inner(unsigned char k, int v)
{
    unsigned char a[50], b[50];
    unsigned char i;
    int t = v;
    for (i = 0; i < 50; i++) {
        a[i] = k + i;
        b[i] = g1[i] ^ k;
    }
    mix(a, 50, k);
    mix(b, 50, a[7]);
    for (i = 0; i < 50; i++)
        t += a[i] - b[49 - i];
    return t;
}

static long outer(int x, int y, long z, unsigned char w)
{
    unsigned char c[50], d[50];
    unsigned char i;
    long t = z;
    for (i = 0; i < 50; i++) {
        c[i] = (unsigned char)(x + i);
        d[i] = g2[i] + (unsigned char)y;
    }
    mix(c, 50, w);
    mix(d, 50, c[3]);
    for (i = 0; i < 50; i++)
        t += (long)c[i] * d[i];
    return t + x - y + w;
}

/* each is called among the other's arguments */
static int ping(int a, int b);
static int pong(int a, int b)
{
    unsigned char e[30];
    unsigned char i;
    int t = 0;
    for (i = 0; i < 30; i++)
        e[i] = (unsigned char)(a - i);
    mix(e, 30, (unsigned char)b);
    for (i = 0; i < 30; i++)
        t += e[i];
    return t + a * 3 - b;
}
static int ping(int a, int b)
{
    unsigned char f[30];
    unsigned char i;
    int t = 0;
    for (i = 0; i < 30; i++)
        f[i] = (unsigned char)(b + i * 7);
    mix(f, 30, (unsigned char)a);
    for (i = 0; i < 30; i++)
        t ^= f[i] << (i & 7);
    return t - a + b * 5;
}

void main(void)
{
    mix(g1, 70, 3);
    mix(g2, 70, g1[69]);
    r1 = outer(g1[1] + 1000, inner(g1[2], -300), (long)g2[3] * 100003L, g2[5]);
    r2 = inner(g2[9], inner(g2[10], 77));
    r3 = pong(ping(g1[4], 9), ping(g1[5], 1234));
    r4 = ping(pong(g2[6], 500), pong(g2[7], -99));
    r5 = outer(inner(g1[8], 5), -7, outer(11, inner(3, 4), 99L, g2[11]), g1[12]);
    for (;;) ;
}
