/* The value of a store used by the statement around it on QEL12's small memory: bytes of
   both signs, words and longs at a variable index, through a pointer and in a member, as
   an argument, a condition and a returned value, in chains, and converted by the store. */
/* dump: ba:3 bx:4 sb:1 wa:6 wx:6 la:8 lx:8 hits:1 */
#ifdef __QELC__
typedef unsigned int u16; typedef long i32;
#else
typedef unsigned short u16; typedef int i32;
#endif
unsigned char ba[3], bx[4], hits;
signed char sb;
u16 wa[3], wx[3];
i32 la[2], lx[2];
struct rec { unsigned char c; u16 m; } r, *p = &r;
void take(u16 v) { wx[2] = v; }
i32 give(unsigned char k, i32 v) { return la[k] = v; }

void main(void)
{
  unsigned char i = 1, j = 2;
  bx[0] = ba[i] = 300;
  ba[j] = ba[0] = bx[0] + 250;
  if ((ba[i] = bx[1]) != 0)
    hits |= 1;
  bx[1] = sb = ba[j] + 100;
  bx[2] = bx[3] = (unsigned char)(sb = ba[j] + 100);
  wx[0] = wa[i] = 0x8001;
  wa[j] = wa[0] = wx[0] + 0x7FFF;
  take(wa[i] = wa[j] + 7);
  wx[1] = p->m = wa[i];
  if ((wa[i] = wx[1]) != 0)
    hits |= 2;
  lx[0] = la[i] = 70000L;
  lx[1] = give(i - 1, lx[0] + 1) + 2;
  for (;;) ;
}
