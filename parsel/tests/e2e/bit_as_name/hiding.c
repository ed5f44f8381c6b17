/* Where "bit" names something, the bit type is out of reach until that scope ends; a tag
   or a member of that name hides nothing. */
void f(void)
{
    unsigned char bit;
    bit x;
    {
        bit y;
    }
}
bit z;

void g(void)
{
    enum { bit = 1 };
    bit e;
}

void h(void)
{
    typedef unsigned char bit;
    bit t;
    t = 300;
}

bit after;
static bit *pointer;
bit array[2];

struct bit { bit on; unsigned char bit; };
struct bit tagged;
bit last;
