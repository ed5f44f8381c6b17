/* Arrays and structures of blocks that lie side by side in one function take the same
   bytes of its frame: each block's objects die where the block ends, whether or not
   their addresses are taken. A block within another keeps bytes apart from the outer
   block's objects, which live on around it. Without that the frames and the globals do
   not fit the chip's RAM. */
/* dump: sum1:4 sum2:4 sum3:2 sum4:2 check:2 */
long sum1, sum2;
int sum3, sum4, check;
unsigned char table[70], more[70];

struct pair {
    int a;
    long b;
};

static long add_up(const long *p, unsigned char n)
{
    long s = 0;
    while (n--)
        s += *p++ ^ n;
    return s;
}

static void fill(unsigned char *p, unsigned char n, unsigned char seed)
{
    while (n--)
        *p++ = seed += 37;
}

static void blocks(unsigned char k)
{
    unsigned char outer[20];
    unsigned char i;
    fill(outer, sizeof outer, k);
    {
        long w[15];
        for (i = 0; i < 15; i++)
            w[i] = (long)outer[i] * 1000 + i;
        sum1 = add_up(w, 15);
    }
    {
        struct pair ps[10];
        unsigned char *q = outer;
        for (i = 0; i < 10; i++) {
            ps[i].a = q[i] + i;
            ps[i].b = (long)ps[i].a << 9;
        }
        sum2 = 0;
        for (i = 0; i < 10; i++)
            sum2 += ps[9 - i].b - ps[i].a;
        {
            /* lives while ps does: its bytes are its own */
            unsigned char inner[30];
            fill(inner, sizeof inner, ps[3].a);
            for (i = 0; i < 10; i++)
                sum2 += inner[i * 3] + ps[i].a;
        }
    }
    {
        unsigned char bytes[60];
        fill(bytes, sizeof bytes, outer[5]);
        sum3 = 0;
        for (i = 0; i < 60; i++)
            sum3 += bytes[i] * (i + 1);
    }
    for (i = 0; i < 3; i++) {
        int row[25];
        unsigned char j;
        for (j = 0; j < 25; j++)
            row[j] = outer[j % 20] - j + i;
        for (j = 0; j < 25; j++)
            sum4 += row[j];
    }
    for (i = 0; i < 20; i++)
        check += outer[i];
}

void main(void)
{
    fill(table, sizeof table, 3);
    fill(more, sizeof more, table[69]);
    blocks(table[7] ^ more[5]);
    check += more[69];
    for (;;) ;
}
