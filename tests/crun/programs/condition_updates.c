/* Conditions that change their variable: post-decrements and pre-decrements of bytes,
   words and longs, signed and unsigned, as loop and if conditions. */
/* dump: r:2 s:2 t:2 u:1 v:2 c1:1 c2:1 f:2 g:1 h:2 */
unsigned short r, s, t, v, f, h;
unsigned char u, c1, c2, g;
unsigned short wn = 5;
long ln = 3;
signed char sn = 4;
int si = -2;
void main(void)
{
    unsigned char n = 3;
    unsigned long ul = 2;
    while (n--) r += n;
    while (wn--) s += 2;
    while (ln--) t += 3;
    while (sn-- > 0) u++;
    n = 4;
    while (--n) v += 10;
    n = 2;
    if (n--) c1 = n;
    if (n--) c2 = n + 1;
    while (si++ < 3) f += 7;
    while (ul--) g++;
    wn = 3;
    while (--wn) h += 0x100;
    for (;;) ;
}
