/* dump: wh:12 lh:24 nw:2 nl:4 signs:2 */
/* Words and longs of memory halved into a new value that an addition then uses, signed
   and unsigned, and signed bytes, words and longs tested against 0 both ways, as the
   conditions of jumps and as values: the values at the ends of each type's range, around
   0 and with only the sign bit or only the low bit set. */
const unsigned int wv[6] = {0, 1, 0x8000u, 0x7FFFu, 0xFFFFu, 0x1235u};
const unsigned long lv[6] = {0, 1, 0x80000000UL, 0x7FFFFFFFUL, 0xFFFFFFFFUL, 0x12345679UL};
const int iv[6] = {0, 1, -32767 - 1, 32767, -1, -4661};
const long mv[6] = {0, 1, -2147483647L - 1, 2147483647L, -1, -305419897L};
const signed char cv[6] = {0, 1, -128, 127, -1, 53};
unsigned int w, hw;
unsigned char wh[12];
unsigned long l, hl;
unsigned char lh[24];
int n;
long m;
signed char c;
unsigned int nw;
unsigned long nl;
unsigned int signs;

void note(unsigned char t)
{
    signs = (unsigned int)(signs * 3u + t);
}

void main(void)
{
    unsigned char i;
    for (i = 0; i < 6; i++) {
        w = wv[i];
        l = lv[i];
        n = iv[i];
        m = mv[i];
        c = cv[i];
        hw = (w >> 1) + i;
        wh[2 * i] = (unsigned char)hw;
        wh[2 * i + 1] = (unsigned char)(hw >> 8);
        hl = (l >> 1) + w;
        lh[4 * i] = (unsigned char)hl;
        lh[4 * i + 1] = (unsigned char)(hl >> 8);
        lh[4 * i + 2] = (unsigned char)(hl >> 16);
        lh[4 * i + 3] = (unsigned char)(hl >> 24);
        nw += (unsigned int)((n >> 1) + 3);
        nl += (unsigned long)((m >> 1) - n);
        if (c >= 0) note(1); else note(0);
        if (c < 0) note(1); else note(0);
        if (n >= 0) note(1); else note(0);
        if (n < 0) note(1); else note(0);
        if (m >= 0) note(1); else note(0);
        if (m < 0) note(1); else note(0);
        note(m >= 0);
        note(n < 0);
        while (m >= 0 && c < 0) {
            note(2);
            break;
        }
    }
    for (;;) ;
}
