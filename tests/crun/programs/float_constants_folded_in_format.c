/* Floating constant expressions that the compiler works out itself give what the run-time
   code gives: each operation's result, and each constant converted to float, holds what
   the 32-bit format holds (a long beyond 2^24 loses its low bits, a quotient is rounded
   before it is converted back to an integer or compared). */
/* qelc: --float=32 --double=32 */
/* dump: quot:4 big:4 sum:4 same:1 prod:4 run:4 */
long quot, big, sum, prod, run;
unsigned char same;
unsigned long u = 4000000000UL;
void main(void)
{
    quot = (long)(4000000000UL / 3.0f);
    big = (long)16777217.0f;
    sum = (long)(16777216.0f + 1.0f) - (long)(float)16777217L;
    same = 16777217.0f == 16777216.0f && (float)33554435L == 33554436.0f;
    prod = (long)(0.1f * 3.0f * 100000000.0f);
    run = (long)(u / 3.0f) - quot;
    for (;;) ;
}
