/* dump: runs:16 after:8 sum:2 ck:2 */
/* Byte loop counters that only count: set to constants, stepped by one and compared with
   one bound, so that they may be counted down to zero instead. Each loop is run at the
   edges of that rewrite: a bound of 1 and of 255, a start above 0, a signed counter
   through 0, 256 rounds of a counter that wraps, tests by == and !=, a loop entered
   with the counter already at its bound or past it (it must run once, not 255 times),
   a second loop that goes on from where the first left the counter, nested counters,
   and a counter that the body reads (which stays as it is). A count tested before its
   step (while (n--)) runs from 0, 1, 2 and 255 and as a signed byte from -1 and 127. */
unsigned char runs[16];
unsigned int sum, ck;
unsigned char start_at_bound = 8, start_past_bound = 10;
unsigned char after[8];
unsigned char counts[4] = {0, 1, 2, 255};
signed char signed_counts[2] = {-1, 127};

void mix(unsigned char x)
{
    ck = (unsigned int)(ck * 31u + x);
}

void plain_loops(void)
{
    unsigned char i, n;
    signed char s;
    n = 0;
    for (i = 0; i < 8; i++) n++;
    runs[0] = n;
    n = 0;
    for (i = 3; i < 8; i++) n++;
    runs[1] = n;
    n = 0;
    for (i = 0; i < 1; i++) n++;
    runs[2] = n;
    n = 0;
    for (i = 0; i < 255; i++) n++;
    runs[3] = n;
    n = 0;
    for (s = -3; s < 4; s++) n++;
    runs[4] = n;
    n = 0;
    for (s = -128; s < 127; s++) n += 2;
    runs[5] = n;
}

void tests_by_equality(void)
{
    unsigned char i, n;
    unsigned int w = 0;
    n = 0;
    for (i = 2; i != 7; i++) n++;
    runs[6] = n;
    /* 256 rounds: the counter wraps back to its start */
    i = 0;
    do {
        w++;
    } while (++i != 0);
    sum = w;
    n = 0;
    i = 1;
    for (;;) {
        n++;
        if (++i == 6) break;
    }
    runs[7] = n;
    n = 0;
    i = 0;
    for (;;) {
        n += 3;
        if (++i >= 4) break;
    }
    runs[8] = n;
}

void from_the_bound(void)
{
    unsigned char i, n;
    n = 0;
    i = 8;
    do {
        n++;
    } while (++i < 8);
    runs[9] = n;
    n = 0;
    i = 10;
    do {
        n++;
    } while (++i < 8);
    runs[10] = n;
    /* the first loop leaves i at 4; the second steps it past its bound once */
    n = 0;
    for (i = 0; i < 4; i++) n++;
    do {
        n += 16;
    } while (++i < 4);
    runs[11] = n;
}

void nested_and_read(void)
{
    unsigned char i, j, k, n = 0;
    for (i = 0; i < 5; i++)
        for (j = 0; j < 3; j++) {
            n++;
            mix(n);
        }
    runs[12] = n;
    n = 0;
    for (k = 0; k < 6; k++) n = (unsigned char)(n + k);
    runs[13] = n;
    runs[14] = k;
    /* the bound read from memory is no constant: the loop stays as it is */
    n = 0;
    for (i = 0; i < start_at_bound; i++) n++;
    for (i = start_past_bound; i < 12; i++) n += 5;
    runs[15] = n;
}

void tested_before_step(void)
{
    unsigned char k, n, m;
    signed char s;
    for (k = 0; k < 4; k++) {
        n = counts[k];
        m = 0;
        while (n--) m++;
        after[k] = m;
        after[k + 4] = n;
    }
    s = signed_counts[0];
    m = 0;
    while (s--) m++;
    after[6] = (unsigned char)(after[6] + m);
    s = signed_counts[1];
    m = 0;
    while (s--) m += 3;
    after[7] = (unsigned char)(after[7] ^ m ^ (unsigned char)s);
}

void main(void)
{
    plain_loops();
    tests_by_equality();
    from_the_bound();
    nested_and_read();
    tested_before_step();
    for (;;) ;
}
