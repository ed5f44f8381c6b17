/* A struct of four longs and a char; main stores the address of an auto one in the global gp. */
struct big { unsigned long a, b, c, d; unsigned char e; };
struct big *gp;
unsigned char g[16];
struct big h;

void main(void)
{
    struct big t;
    gp = &t;
    g[gp->e] = h.e;
    for (;;) ;
}
