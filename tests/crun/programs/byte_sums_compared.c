/* dump: ck:2 hits:2 */
/* Sums of unsigned bytes compared with a byte, which pass 255 in int: each form as the
   condition of a jump, mirrored, with a constant term, under "!" and inside "&&" and
   "||", for every triple of values at the ends of the byte's range and around the
   middle. A wrong split into byte comparisons shows in the checksum. */
const unsigned char vals[7] = {0, 1, 127, 128, 200, 254, 255};
unsigned char p, q, c;
unsigned int ck, hits;

void mark(unsigned char t)
{
    ck = (unsigned int)(ck * 3u + t);
    hits += t;
}

void check(void)
{
    mark(p + q < c);
    if (p + q < c) mark(1); else mark(0);
    if (p + q <= c) mark(1); else mark(0);
    if (p + q > c) mark(1); else mark(0);
    if (p + q >= c) mark(1); else mark(0);
    if (c < p + q) mark(1); else mark(0);
    if (c >= p + q) mark(1); else mark(0);
    if (c > q + p) mark(1); else mark(0);
    if (c <= q + p) mark(1); else mark(0);
    if (p + 2 > c) mark(1); else mark(0);
    if (1 + q < c) mark(1); else mark(0);
    if (q + 255 >= c) mark(1); else mark(0);
    if (c <= 200 + p) mark(1); else mark(0);
    if (p + 0 < c) mark(1); else mark(0);
    if (!(p + q > c)) mark(1); else mark(0);
    if (p != 0 && p + q < c && q != 1) mark(1); else mark(0);
    if (p == 128 || c < p + q) mark(1); else mark(0);
    while (q + c < p) {
        mark(1);
        break;
    }
}

void main(void)
{
    unsigned char i, j, k;
    for (i = 0; i < sizeof vals; i++)
        for (j = 0; j < sizeof vals; j++)
            for (k = 0; k < sizeof vals; k++) {
                p = vals[i];
                q = vals[j];
                c = vals[k];
                check();
            }
    for (;;) ;
}
