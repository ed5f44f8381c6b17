/* main passes four longs and a char to many and stores its byte result in out. */
unsigned char out;
unsigned char many(long a, long b, long c, long d, unsigned char e)
{
    return (unsigned char)(a + b + c + d) + e;
}

void main(void)
{
    out = many(1, 2, 3, 4, 5);
    for (;;) ;
}
