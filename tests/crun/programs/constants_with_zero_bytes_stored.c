/* Constants of 2, 3 and 4 bytes with zero bytes in every place stored into globals,
   autos, volatiles, elements and members, passed as arguments and used as the value of
   an assignment: negative ones, ones converted from narrower or signed types, and all
   zero or no zero at all. Each store first fills its target with ones, so that a byte the
   store leaves out shows. */
/* dump: w:12 l:32 t:12 vw:2 vl:4 args:2 chain:2 lsum:4 tsum:4 mcheck:2 */
#ifdef __QELC__
typedef short long i24;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#else
typedef int i24;
typedef short i16;
typedef unsigned short u16;
typedef int i32;
typedef unsigned int u32;
#endif
u16 w[6];
u32 l[8];
unsigned char t[12];
volatile u16 vw;
volatile u32 vl;
u16 args, chain, mcheck;
u32 lsum, tsum;
struct { unsigned char tag; u16 h; u32 x; } m;

static void take(u16 a, u32 b, i24 c)
{
    args = a ^ (u16)(b >> 16) ^ (u16)b ^ (u16)c ^ (u16)((u32)c >> 8);
}

static void put24(unsigned char k, i24 v)
{
    t[3 * k] = (unsigned char)v;
    t[3 * k + 1] = (unsigned char)(v >> 8);
    t[3 * k + 2] = (unsigned char)(v >> 16);
}

void main(void)
{
    u16 aw;
    u32 al;
    i24 at;
    i16 sw;
    i32 sl;

    w[0] = 0xFFFF; w[0] = 0x0100;
    w[1] = 0xFFFF; w[1] = 0x00FF;
    aw = 0xFFFF; aw = 0x0000; w[2] = aw;
    sw = -1; sw = -256; w[3] = (u16)sw;
    aw = 0xFFFF; aw = (u16)(signed char)-128; w[4] = aw;
    aw = 0; aw = 0x8000; w[5] = aw;

    l[0] = 0xFFFFFFFFUL; l[0] = 0x40000000UL;
    l[1] = 0xFFFFFFFFUL; l[1] = 0x00FF0000UL;
    al = 0xFFFFFFFFUL; al = 0x00000001UL; l[2] = al;
    sl = -1; sl = -65536L; l[3] = (u32)sl;
    al = 0xFFFFFFFFUL; al = (u32)(u16)-1; l[4] = al;
    sl = 0; sl = (i32)(signed char)-2; l[5] = (u32)sl;
    al = 0xFFFFFFFFUL; al = 0x01000100UL; l[6] = al;
    l[7] = 0; l[7] = 0x12345678UL;

    at = -1; at = 0x010000; put24(0, at);
    at = -1; at = 0x000100; put24(1, at);
    at = 0; at = -65536L; put24(2, at);
    at = -1; at = 0; put24(3, at);
    tsum = (u32)(0x00FF00L + at) & 0xFFFFFFUL;

    vw = 0xFFFF; vw = 0x0100;
    vl = 0xFFFFFFFFUL; vl = 0x00010000UL;
    take(0x0100, 0x00FF0000UL, 0x000100);
    aw = 0xFFFF;
    chain = 0xFFFF;
    chain = aw = 0x0001;
    chain += aw;
    lsum = 0;
    for (al = 0x00000100UL; al < 0x00100000UL; al <<= 4) lsum += al;
    m.tag = 0xFF; m.h = 0xFFFF; m.x = 0xFFFFFFFFUL;
    m.h = 0x0100;
    m.x = 0x00010001UL;
    m.tag = 0;
    mcheck = m.tag + m.h + (u16)(m.x >> 3) + (u16)(m.x >> 16);
    for (;;) ;
}
