/* Three functions with initialised automatic aggregates of 14 bytes: were their values
   held in RAM beside the automatics, the data memory could not hold them with the
   globals (could not find space for variable ...). */
/* dump: out:12 sum:2 keep:12 */
unsigned char out[12];
unsigned int sum;
unsigned char keep[12];

static void one(unsigned char k)
{
    unsigned char d[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    unsigned char i;
    for (i = 0; i < 12; i++)
        { out[i] += d[i + 2] * k; keep[i] = out[i] - k; }
}

static void two(unsigned char k)
{
    int w[7] = {-300, 200, -100, 1000, 7, -7, 32767};
    unsigned char i;
    for (i = 0; i < 7; i++)
        sum += w[i] + k;
}

static void three(void)
{
    struct { long a; unsigned char b[6]; int c; } s = {-100000L, {9, 8, 7, 6, 5, 4}, 1234};
    unsigned char i;
    s.a += 5;
    for (i = 0; i < 6; i++)
        out[i] ^= s.b[i] + (unsigned char)s.a;
    sum += s.c;
}

void main(void)
{
    one(1);
    two(3);
    three();
    one(2);
    for (;;) ;
}
