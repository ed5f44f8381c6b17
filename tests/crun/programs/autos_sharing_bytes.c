/* Autos and temporaries whose lives end and begin around loops, jumps back and
   switches: those that live around a loop's way back, or across it, must keep bytes of
   their own, while those that die within one pass may share. */
/* dump: r1:2 r2:2 r3:1 r4:4 r5:2 */
int r1, r2, r5;
unsigned char r3;
long r4;
unsigned char in[6] = {3, 9, 1, 200, 7, 42};

static unsigned char pick(unsigned char k) { return in[k % 6]; }
static int twice(int v) { return v + v; }

static void carried(void)
{
    unsigned char i;
    int acc = 0, carry = 0;
    for (i = 0; i < 6; i++) {
        int x = pick(i) * 3;
        int y;
        if (i & 1)
            y = x + carry;
        else
            y = x - carry;
        carry = y >> 2;
        acc += y;
    }
    r1 = acc + carry;
}

static void across(void)
{
    int keep = pick(1) + 1000;
    unsigned char n = pick(2) + 3;
    int t = 0;
    do {
        int u = pick(n) + n;
        t += twice(u) - twice(twice(n));
        n--;
    } while (n);
    r2 = keep + t;
}

static void backwards(void)
{
    unsigned char k = 0, a, b = 1;
again:
    a = pick(k) ^ b;
    b = a + k;
    if (++k < 5)
        goto again;
    r3 = a + b;
}

static void cases(unsigned char sel)
{
    long p, q;
    switch (sel) {
    case 0:
        p = 100000;
        q = p * 3;
        r4 += q;
        break;
    case 1:
        q = 7;
        p = q << 20;
        r4 += p;
        break;
    default:
        p = sel;
        r4 -= p;
    }
}

static void last_round(void)
{
    unsigned char i, first = 1;
    int last, total = 0;
    for (i = 0; i < 5; i++) {
        int cur;
        if (!first)
            total += last;
        cur = twice(pick(i)) + i;
        last = cur * 2 - total;
        first = 0;
    }
    r5 = total + last;
}

void main(void)
{
    unsigned char s;
    carried();
    across();
    backwards();
    r4 = 1;
    for (s = 0; s < 3; s++)
        cases(s);
    last_round();
    for (;;) ;
}
