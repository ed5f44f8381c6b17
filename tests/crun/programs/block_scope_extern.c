/* dump: r1:2 r2:2 r3:2 g:2 h:1 */
/* An extern declaration in a block names the global even where a local of the same
   name is in scope; after the block the local is seen again. */
int g = 7;
unsigned char h = 40;
int r1, r2, r3;

int read_hidden(void)
{
    int g = 1;
    {
        extern int g;
        return g;
    }
}

int write_hidden(int v)
{
    int g = v;
    int r;
    {
        extern int g;
        r = g;
        g = 3;
    }
    return r * 10 + g;
}

unsigned char nested(unsigned char h)
{
    {
        unsigned char k = h;
        {
            extern unsigned char h;
            h += k;
        }
    }
    return h;
}

void main(void)
{
    r1 = read_hidden();
    r2 = write_hidden(5);
    r3 = nested(2);
    for (;;) ;
}
