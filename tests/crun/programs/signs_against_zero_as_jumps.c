/* Signed bytes, words and longs tested against 0 as conditions of if, while, for and
   ?: (x >= 0 and x < 0, which jump on the sign bit alone): at the edges of each width,
   as globals, autos, parameters, table elements and volatiles. */
/* dump: hits:2 loops:1 picks:2 vals:2 */
const signed char bs[5] = { 0, 1, -1, 127, -128 };
const int ws[5] = { 0, 1, -1, 32767, -32767 - 1 };
const long ls[5] = { 0L, 1L, -1L, 2147483647L, -2147483647L - 1 };
volatile int vw = -5;
volatile long vl = 7;
unsigned int hits, picks, vals;
unsigned char loops;

static unsigned char byte_sign(signed char b)
{
    if (b >= 0)
        return 1;
    return 2;
}

static unsigned char word_sign(int w)
{
    if (w < 0)
        return 4;
    return 8;
}

static unsigned char long_sign(long l)
{
    return l >= 0 ? 16 : 32;
}

void main(void)
{
    unsigned char i;
    signed char b;
    int w;
    long l;

    for (i = 0; i < 5; i++) {
        b = bs[i];
        w = ws[i];
        l = ls[i];
        if (b >= 0)
            hits += 1;
        if (w >= 0)
            hits += 3;
        if (l >= 0)
            hits += 9;
        if (bs[i] < 0)
            hits += 27;
        if (ws[i] < 0)
            hits += 81;
        if (ls[i] < 0)
            hits += 243;
        picks = picks * 3 + byte_sign(b) + word_sign(w) + long_sign(l);
        vals += (b >= 0 ? 5 : 7) + (w >= 0 ? 11 : 13) + (l >= 0 ? 17 : 19);
    }
    if (vw >= 0)
        hits += 1000;
    if (vl >= 0)
        hits += 2000;
    w = 3;
    while (w >= 0) {
        w--;
        loops++;
    }
    for (l = 40000L; l >= 0; l -= 30000L)
        loops += 16;
    for (b = -3; b < 0; b++)
        loops += 64;
    for (;;) ;
}
