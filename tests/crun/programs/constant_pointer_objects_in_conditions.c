/* Const pointer objects that lie in program memory bounding loops and tests: a pointer
   that keeps two bytes walked up to one and down to another, a pointer into a constant
   table up to its end, and differences of two of them. */
/* dump: r:8 */
unsigned char d1[6] = { 1, 2, 3, 4, 5, 6 };
unsigned char * const cend = &d1[6];
unsigned char * const cbeg = &d1[0];
static const unsigned char rt[5] = { 50, 60, 70, 80, 90 };
const unsigned char * const rend = &rt[5];
unsigned char r[8];
volatile unsigned char vi = 1;
void main(void)
{
    unsigned char *p, **pp = &p, s = 0;
    const unsigned char *q;
    for (*pp = cbeg + vi; *pp < cend; (*pp)++) s += **pp;
    r[0] = s;
    s = 0;
    for (q = rt; q != rend; q++) s += *q;
    r[1] = s;
    *pp = d1 + 3;
    if (cbeg < *pp && *pp <= cend - vi) r[2] = 1;
    r[3] = (cend - *pp > 2) ? 7 : 8;
    while (*pp > cbeg + 1) { (*pp)--; r[4]++; }
    r[5] = (unsigned char)(cend - cbeg) + (rend - rt == 5);
    for (;;) ;
}
