/* The value of a compound assignment used by the statement around it, at a variable
   index, through a pointer and in a member, for bytes, words and longs of both signs and
   for floating values: the place read again after the change. */
/* sim: --cycles=20000000 */
/* dump: ca:3 cx:6 sa:6 sx:12 la:12 lx:24 ua:12 ux:8 fb:4 */
#include "float24_bits.h"
#ifdef __QELC__
typedef int i16; typedef long i32; typedef unsigned long u32;
#else
typedef short i16; typedef int i32; typedef unsigned int u32;
#endif
unsigned char ca[3] = {200, 7, 1}, cx[6];
i16 sa[3] = {-300, 30000, 5}, sx[6];
i32 la[3] = {-70000L, 2147483000L, 3}, lx[6];
u32 ua[3] = {4294967000UL, 1, 0x80000000UL}, ux[2];
float fa[3] = {1.5f, -2.0f, 0.25f}, fx;
u32 fb;
struct rec { unsigned char c; i16 m; } r[2] = {{1, 100}, {2, -100}}, *rp = &r[1];
i32 *lp = &la[2];

void main(void)
{
  unsigned char i = 1, j = 2, k;
  for (k = 0; k < 2; k++) {
    cx[3 * k] = ca[i] += 100;
    cx[3 * k + 1] = (ca[j] <<= 3) | 1;
    cx[3 * k + 2] = ca[j - 1] ^= cx[3 * k];
    sx[3 * k] = sa[i] += 5000;
    sx[3 * k + 1] = rp->m -= sa[j];
    sx[3 * k + 2] = r[k].m |= 0x4001;
    lx[3 * k] = la[i] += 1000;
    lx[3 * k + 1] = *lp *= -3;
    lx[3 * k + 2] = la[0] -= la[i] >> 4;
    ux[k] = ua[j] >>= 1;
    ux[k] += ua[i] *= 3;
    fx = fa[k] += 0.5f;
    fx = fa[j] += fx;
    i = 0;
  }
  fb = BITS(fx);
  for (;;) ;
}
