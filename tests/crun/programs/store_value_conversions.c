/* The value of a store is the value stored, converted to the place's type, and read again
   only where that gives it: narrowed and widened values, a signed byte stored into an
   unsigned one, bit-fields (their value cut to the field), volatile places, addresses
   that change as they are worked out, values from calls, pointers moved by the store's
   own address, places that the value is read from, a copy loop that tests each value it
   stores, compound assignments to volatile elements (read once and written once) and
   stores through the pointer that another store gives. */
/* dump: lx:4 ly:4 lz:4 lw:4 wx:2 wy:2 bx:1 by:1 fx:2 fy:2 fz:4 vx:2 vy:4 va:4 n:1 k:1 cx:4 cy:2 px:4 qx:2 pk:1 sx:4 dst:8 len:1 rec:4 vc:2 pe:2 pa:4 lv:4 */
#ifdef __QELC__
typedef int i16; typedef unsigned int u16; typedef long i32; typedef unsigned long u32;
#else
typedef short i16; typedef unsigned short u16; typedef int i32; typedef unsigned int u32;
#endif
unsigned char uc[2], k, n, pk, len, bx, by;
signed char sc[2], sv = -1;
i16 iw[2], w = 300, wx, wy;
u16 uw[3], fx, fy, qx;
i32 lx, ly, lz, lw, fz, px, sx, cx, la[3] = {5, 6, 7};
u32 ul[2];
struct bits { unsigned f : 3; unsigned g : 5; unsigned char c; } bs, bt, *bp = &bt;
volatile u16 vw[2];
volatile i32 vl;
u16 vx;
i32 vy, va;
i16 cy;
i32 *lp = la;
u16 *wp = uw;
u32 rec;
u16 vc;
volatile i32 vla[2] = {100000L, -7};
i32 lv;
i16 pe, pa[2], *ptrs[2];
unsigned char dst[8];
const unsigned char src[] = "stores";

i32 next(void) { return ++n * 1000L; }

void main(void)
{
  unsigned char i = 1, j = 0;
  i16 local[2];
  lx = uc[i] = 300;                 /* 44 */
  ly = sc[i] = w;                   /* 44 */
  lz = iw[i] = 0x12345678L;         /* 0x5678 */
  lw = ul[j] = sv;                  /* 0xFFFFFFFF */
  wx = uc[j] = sv;                  /* 255 */
  wy = local[i] = ly + 40000L;      /* a frame's element */
  bx = sc[j] = 200;                 /* -56 as a byte */
  by = uc[i] = local[i] >> 4;
  fx = bs.f = w;                    /* 300 & 7 */
  fy = bp->g = w + 30;              /* 330 & 31 */
  fz = bs.g = bp->f = 13;
  vx = vw[i] = w + 1;               /* a volatile element: not read again */
  vy = vl = 70000L;
  va = vw[j] = vx + 2;
  cx = la[k++] = next();            /* the address changes as it is worked out */
  cy = uw[k++] = (u16)next();
  px = *lp++ = lx + ly;             /* the pointer moves after the store */
  qx = *wp = *wp + 9;
  pk = k;
  sx = la[i] = la[j];               /* the value read from where the store goes */
  sx += la[2] = la[2 + (i - 1)] + 1;
  len = 0;
  while ((dst[len] = src[len]) != 0)
    len++;
  vc = vw[i] |= 0x0F0;
  vc += vw[j] += 3;
  lv = vla[i] *= -5;                /* a helper's product, read once and written once */
  lv += vla[j] /= 3;
  pe = *(ptrs[i] = &pa[1]) = 7;
  pe += *ptrs[i] + (*(ptrs[j] = pa) = -2);
  rec = 0;
  for (i = 0; i < 2; i++)
    rec = rec * 31 + (uw[i] = ul[i] = local[i] = (i16)(lz - i));
  for (;;) ;
}
