/* Truths combined bitwise with a logical value that calls a function, which a
   statement too deep for the rules computes first into a byte: (u == 7) | (x || f()),
   (p == 3) & (u > 3 || f()), (u == 0) ^ (p || f()), as a call's argument. */
/* dump: w1:2 w2:2 w3:2 */
unsigned char u = 1, p7 = 3;
unsigned w1, w2, w3, p11 = 7, q;
unsigned *qp;
unsigned **pp = &qp;

unsigned div16(unsigned a, unsigned b) { return b ? a / b : a; }
unsigned mod16(unsigned a, unsigned b) { return b ? a % b : a; }

void main(void)
{
    w1 = div16(p11, ((u == 7) | (((*pp = &q) != 0) || mod16(3, p11))));
    w2 = div16(p11 + 9, ((p7 == 3) & ((u > 3) || mod16(3, p11))));
    w3 = div16(40, ((u == 0) ^ (p7 || mod16(p11, 2))) + 1);
    for (;;) ;
}
