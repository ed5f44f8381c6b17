/* Pointer objects that lie in program memory (const pointers, also volatile; to RAM, to a
   constant table and to words) moved by an index, compared, subtracted, stored into
   pointers that keep two bytes, into members, passed and returned, and written through. */
/* dump: r:24 */
unsigned char d1[6] = { 1, 2, 3, 4, 5, 6 };
unsigned char big[70];
int w1[3] = { 100, -200, 300 };
static const unsigned char rt[5] = { 50, 60, 70, 80, 90 };
unsigned char * const cp = &d1[1];
unsigned char * const volatile cvp = &d1[3];
int * const wp = &w1[1];
const unsigned char * const crp = &rt[2];
unsigned char * const bp = &big[60];
unsigned char * const arrp[3] = { &d1[0], &d1[5], &big[1] };
struct holder { unsigned char *p; const unsigned char *q; unsigned char n; };
struct holder hs;
unsigned char r[24];
volatile unsigned char vi = 2;
static unsigned char *ret(void) { return cp; }
static const unsigned char *retr(void) { return crp; }
static unsigned char at(unsigned char *p, unsigned char i) { return p[i]; }
static unsigned char atr(const unsigned char *p, unsigned char i) { return p[i]; }

void main(void)
{
    unsigned char *l = d1, **ll = &l;
    const unsigned char *lr = rt, **llr = &lr;
    int *lw = w1, **llw = &lw;
    r[0] = cp[vi];
    cp[vi] += 10;
    r[1] = d1[3];
    *cvp = 77;
    r[2] = d1[3];
    r[3] = *(cvp - vi);
    *ll = cp + vi;
    r[4] = *l;
    r[5] = (unsigned char)(*ll - cp);
    *llr = crp - 1;
    r[6] = *lr;
    r[7] = (unsigned char)(crp - *llr);
    *llw = wp + 1;
    r[8] = (unsigned char)*lw;
    r[9] = (unsigned char)(wp[1] >> 4);
    hs.p = cvp; hs.q = crp; hs.n = 1;
    r[10] = *hs.p + *hs.q;
    r[11] = *ret() + *retr();
    r[12] = at(cp, vi) + at(cvp, 1) + atr(crp, vi);
    r[13] = (cp < *ll) + 2 * (cvp > *ll) + 4 * (crp > *llr);
    bp[vi] = 9;
    r[14] = big[62];
    *ll = bp;
    r[15] = (unsigned char)((*ll)[2] + (l == bp));
    r[16] = *arrp[vi] + *arrp[1];
    *ll = arrp[vi];
    **ll = 33;
    r[17] = big[1];
    r[18] = (unsigned char)(arrp[0] == d1) + (unsigned char)(arrp[vi] == &big[1]) * 2;
    r[19] = (unsigned char)(crp[vi] + crp[-2]);
    for (;;) ;
}
