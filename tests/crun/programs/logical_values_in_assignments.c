/* A plain or compound assignment of a logical value (&&, ||, ?:) whose own value is
   used: stored again, an operand of an operator, or tested; of every width. */
/* dump: x:2 g:2 l:2 y:2 z:2 u:1 k1:4 sc:1 k2:1 g3:2 s4:1 l4:4 l5:4 p5:4 u6:2 g6:2 k7:2 g7:4 l8:4 */
int x = 3, g = 5, l, p = 1, q = 0, y, z;
unsigned char u = 6;
int zero = 0;
unsigned long k1;
signed char sc;
int g19 = 0, g49 = 7;
unsigned char k2, g132 = 5;
int g3 = 1;
long p33;
signed char s4, p12 = 3;
long l4 = 1;
unsigned char g331 = 255;
long l5 = 0x594A5162L, p5;
unsigned int kk = 3;
unsigned int u6, g6 = 0x7E70, g232 = 1;
long l431;
unsigned int k7;
unsigned long g7 = 1, l234 = 0xFFFFFFFFUL;
signed char g36 = -1;
unsigned char g142 = 0x27;
long l8 = 0x1234;

void main(void)
{
    x = (g ^= (g && x));
    g &= (l = (p || q));
    if (zero || (g ^= (g && x))) y = 7;
    z = (u |= (p ? q : 8)) + 1;
    if ((l = (q || zero)) != 0) y += 100;
    k1 = ((sc = (p && g49)) > g19);
    k2 = ((g3 &= (p33 || g132)) && p33);
    s4 = ((l4 = (p12 || g331)) | p12);
    l5 ^= (p5 = (l5 || kk));
    u6 = (g6 = (l431 || g232)) + g232;
    k7 = ((g7 &= (g36 || g142)) & l234);
    l8 ^= (l8 || kk);
    for (;;) ;
}
