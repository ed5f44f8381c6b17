/* A function whose statements keep more values waiting at once than a bank of QEL12
   holds (its temporaries pass 16 bytes): the block of temporaries is cut in pieces that
   lie in different banks, each temporary within one piece, and every access selects the
   bank of its own piece. The function runs below two levels of calls as well, where it
   returns through its return slot, which lies after its temporaries. */
/* dump: r1:4 r2:4 c:4 n:1 */
unsigned long r1, r2, c;
unsigned char n;
static unsigned long mix(unsigned long a, unsigned long b)
{
    n++;
    return ((a * b) + (c * a)) ^ ((a - c) * (b + c)) ^ ((a ^ c) * (b - a) + (a | b) * (c & b));
}
static void twice(unsigned char k)
{
    c = mix(c, k);
}
static void outer(void)
{
    twice(3);
    twice(n);
}
void main(void)
{
    c = 7;
    r1 = mix(3, 5);
    c = 0xFFFFFFFFUL;
    r2 = mix(0x89ABCDEFUL, 0x7FFFFFFFUL);
    outer();
    for (;;) ;
}
