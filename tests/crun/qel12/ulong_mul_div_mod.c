/* Unsigned long multiplication, division and remainder in one program on Q12A (each
   helper once): products, quotients and remainders of a table's values, the largest
   among them, folded into one value. */
/* dump: s:4 */
unsigned long s;
const unsigned long v[] = {4294967295UL, 2147483648UL, 3000000007UL, 1000003UL, 65536UL, 7UL, 1UL};

/* (a wider long on the host gives the same low four bytes) */
void fold(unsigned long x)
{
    s = (s << 1) ^ x;
}

void main(void)
{
    unsigned char i, j;
    unsigned long a, b;
    for (i = 0; i < 7; i++)
        for (j = 0; j < 7; j++) {
            a = v[i];
            b = v[j];
            fold((unsigned long)(a * b));
            fold(a / b);
            fold(a % b);
        }
    for (;;) ;
}
