/* Bit-fields incremented inside the addresses of the places a statement stores into and
   in its stored values, and elements (volatile ones too) incremented as values at indexes
   that compound assignments to fields give: each place is changed once, and each value
   is the one it had. */
/* dump: r:9 tab:8 vt:4 */
struct bits { unsigned f : 3; signed g : 4; unsigned w : 11; };
struct bits s, *p = &s;
unsigned char r[9];
volatile unsigned short vt[2] = {0xFFFF, 7};
unsigned char tab[8];
void main(void)
{
    unsigned char *q = r;
    s.f = 6; s.g = -1; s.w = 5;
    tab[s.f++] = 5;
    tab[p->f++] = 6;
    *q++ = s.g--;
    *q++ = p->g++ * 2;
    tab[s.w++ & 7] = p->f--;
    r[4] = s.f; r[5] = s.g; r[6] = s.w;
    r[7] = tab[(s.g -= 2) & 7]++;
    r[8] = vt[(s.f += 1) & 1]++ + vt[(s.w ^= 1) & 1]--;
    for (;;) ;
}
