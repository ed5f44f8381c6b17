/* Words, 3-byte integers and longs stored through one-byte data pointers: zero, and
   constants with zero bytes in every place, into globals of several banks, autos and
   elements (the pointer a global, a parameter, an element's address). Each target is
   filled with ones first, so that a byte a store leaves out shows. */
/* dump: ws:6 ls:12 ts:6 sum:2 */
#ifdef __QELC__
typedef short long i24;
typedef unsigned int u16;
typedef unsigned long u32;
#else
typedef int i24;
typedef unsigned short u16;
typedef unsigned int u32;
#endif
u16 ws[3];
u32 ls[3];
unsigned char ts[6];
u16 sum;
u16 *wp;
u32 *lp;

static void clear_word(u16 *p) { *p = 0; }
static void clear_long(u32 *p) { *p = 0; }

static void put24(unsigned char k, i24 *p)
{
    ts[3 * k] = (unsigned char)*p;
    ts[3 * k + 1] = (unsigned char)(*p >> 8);
    ts[3 * k + 2] = (unsigned char)(*p >> 16);
}

void main(void)
{
    u16 aw = 0xFFFF;
    u32 al = 0xFFFFFFFFUL;
    i24 at = -1;
    i24 *tp = &at;
    unsigned char i;

    for (i = 0; i < 3; i++) {
        ws[i] = 0xFFFF;
        ls[i] = 0xFFFFFFFFUL;
    }
    wp = &ws[0];
    *wp = 0;
    wp = &ws[1];
    *wp = 0x0100;
    clear_word(&aw);
    ws[2] = 0xFFFF;
    wp = &ws[2];
    *wp = 0x00FF;
    lp = &ls[0];
    *lp = 0;
    lp = &ls[1];
    *lp = 0x00FF0000UL;
    lp = &ls[2];
    *lp = 0x01000001UL;
    clear_long(&al);
    *tp = 0;
    put24(0, tp);
    *tp = 0x010000L;
    put24(1, tp);
    sum = aw + (u16)al + (u16)(al >> 16) + 1;
    for (;;) ;
}
