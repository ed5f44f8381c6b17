/* Pointer objects that lie in program memory (const pointers, also volatile) read
   into wider places: compared with a pointer that keeps two bytes, stored into one,
   passed to a function, and dereferenced. */
/* dump: r:16 */
signed char g_6 = 1, g_7 = -5;
unsigned char tab[4] = { 9, 8, 7, 6 };
static const char romtext[] = "rom";
signed char * const volatile cvp = &g_6;
signed char * const cp = &g_7;
unsigned char * const volatile tp = &tab[2];
const char * const volatile rp = romtext + 1;
const char * const rp2 = romtext;
unsigned char r[16];

static unsigned char same(signed char *a, signed char *b) { return a == b; }
static unsigned char first(const char *s) { return (unsigned char)*s; }

void main(void)
{
    signed char *l_8 = &g_6;
    signed char **l_7 = &l_8;
    const char *rl = romtext;
    const char **rpp = &rl;
    unsigned char *tl = tab;
    unsigned char **tpp = &tl;
    r[0] = (cvp == ((*l_7) = &g_6));
    r[1] = (cp == ((*l_7) = &g_7));
    r[2] = (cvp != *l_7) + 2 * (cp == *l_7);
    *l_7 = cvp;
    r[3] = (unsigned char)*l_8;
    *l_7 = cp;
    r[4] = (unsigned char)*l_8;
    r[5] = same(cvp, *l_7) + 2 * same(cp, *l_7);
    *tpp = tp;
    r[6] = *tl;
    r[7] = (tp == *tpp) + 2 * (tp - *tpp);
    *rpp = rp;
    r[8] = (unsigned char)*rl;
    r[9] = (rp == *rpp) + 2 * (rp2 == *rpp);
    *rpp = rp2;
    r[10] = first(*rpp) + first(rp);
    r[11] = (unsigned char)(rp - rp2);
    r[12] = tp[1];
    r[13] = (unsigned char)(*cvp + *cp);
    r[14] = (unsigned char)(tp > *tpp) + 2 * (unsigned char)(tp >= *tpp);
    r[15] = (unsigned char)(rp[1] + rp2[2]);
    for (;;) ;
}
