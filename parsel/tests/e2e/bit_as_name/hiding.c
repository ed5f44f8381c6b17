/* Where "bit" names something, the bit type is out of reach until that scope ends; a tag
   or a member of that name hides nothing. */
void local_hides(void)
{
    unsigned char bit;
    bit x;
    {
        bit y;
    }
}
bit again;

void enum_hides(void)
{
    enum { bit = 1 };
    bit e;
}

void typedef_hides(void)
{
    typedef unsigned char bit;
    bit t;
    t = 300;
}

bit after_all;
static bit *pointer;
bit array[2];

struct bit { bit on; unsigned char bit; };
struct bit tagged;
bit last;
