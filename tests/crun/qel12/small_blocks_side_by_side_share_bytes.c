/* Arrays of blocks side by side in one function share the frame's bytes, on QEL12's
   small banks too: a block's objects die where it ends. The array of the enclosing
   block, which lives around them, keeps bytes of its own. Without the sharing the frame
   does not fit the chip's RAM beside the globals. */
/* dump: s1:2 s2:2 s3:1 keep:1 */
unsigned int s1, s2;
unsigned char s3, keep;
unsigned char g[12];

static void fill(unsigned char *p, unsigned char n, unsigned char seed)
{
    while (n--)
        *p++ = seed += 29;
}

static void sides(unsigned char k)
{
    unsigned char around[4];
    unsigned char i;
    fill(around, sizeof around, k);
    {
        unsigned char a[14];
        fill(a, sizeof a, around[0]);
        for (i = 0; i < 14; i++)
            s1 += a[i] * (i + 1);
    }
    {
        unsigned int b[7];
        for (i = 0; i < 7; i++)
            b[i] = around[i & 3] * 300u + i;
        for (i = 0; i < 7; i++)
            s2 ^= b[6 - i] + i;
    }
    {
        unsigned char c[14];
        fill(c, sizeof c, around[2]);
        for (i = 0; i < 14; i++)
            s3 += c[i] ^ i;
    }
    {
        unsigned char d[14];
        fill(d, sizeof d, s3);
        for (i = 0; i < 14; i++)
            s1 -= d[i] + i;
    }
    keep = around[0] + around[1] + around[2] + around[3];
}

void main(void)
{
    fill(g, sizeof g, 5);
    sides(g[11]);
    for (;;) ;
}
