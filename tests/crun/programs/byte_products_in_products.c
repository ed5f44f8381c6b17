/* dump: g1:1 g2:1 */
/* A byte times a small constant inside another product of bytes: the inner product's
   value must reach the outer multiplication (a rule for times five once left it where no
   rule took it, and the statement was refused). */
unsigned char g1 = 0xFF, g2, g4 = 3, a1[4] = {1, 2, 3, 4};

void main(void)
{
    g1 &= (unsigned char)-(unsigned char)((unsigned char)((unsigned char)g4 * (unsigned char)5) *
                                          (unsigned char)((unsigned char)a1[3] << 1));
    g2 = (unsigned char)(g4 * 5) + (unsigned char)((unsigned char)(a1[1] * 5) * a1[2]);
    for (;;) ;
}
