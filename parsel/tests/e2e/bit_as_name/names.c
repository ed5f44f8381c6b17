/* "bit" as an ordinary name beside the bit type, in one file. */
bit bit_ready;                        /* the bit type at file level */
static bit bit_flag;
volatile bit bit_tick;

bit toggle(bit a)                     /* the bit type for a result and a parameter */
{
    return !a;
}

unsigned int isqrt16(unsigned int x)  /* a local after other declarators */
{
    unsigned int res = 0, bit = 0x4000u;

    while (bit > x)
        bit >>= 2;
    while (bit != 0) {
        if (x >= res + bit) {
            x -= res + bit;
            res = (res >> 1) + bit;
        } else
            res >>= 1;
        bit >>= 2;
    }
    return res;
}

unsigned char crc8(unsigned char crc, unsigned char b)
{
    unsigned char i, bit;

    for (i = 0; i < 8; i++) {
        bit = (unsigned char)(b >> 7);
        if ((crc >> 7) ^ bit)
            crc = (unsigned char)((crc << 1) ^ 0x07);
        else
            crc = (unsigned char)(crc << 1);
        b = (unsigned char)(b << 1);
    }
    return crc;
}

unsigned char low(unsigned char bit)  /* a parameter; a prototype's name ends with it */
{
    {
        unsigned char copy = bit;     /* still the parameter in an inner block */
        return (unsigned char)(copy & 1);
    }
}

void mark(unsigned char bit);
bit after_prototype;                  /* the type again after the prototype */

int blocks(void)
{
    int n = 0;
    {
        long bit = 3;                 /* hides the type in this block only */
        n += (int)bit;
    }
    {
        bit inner = 1;                /* the type again in a sibling block */
        n += (int)(bit)inner;
    }
    return n;
}

struct reg {
    unsigned char bit;                /* a member */
    unsigned char mask;
};

unsigned char member_copy(struct reg *r)
{
    struct reg copy;
    copy.bit = r->bit;
    return copy.bit;
}

unsigned char bit;                    /* a global from here on */

unsigned char use_global(void)
{
    bit = (unsigned char)(bit + 1);
    return (unsigned char)(bit << 1);
}

unsigned char shadow(void)
{
    char bit = 2;                     /* a local hiding the global of that name */
    return (unsigned char)bit;
}
