/* The value of a compound assignment used by the statement around it on QEL12's small
   memory: bytes, words and longs at a variable index, the place read again. */
/* dump: ca:3 cx:3 sa:6 sx:4 la:8 lx:4 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
unsigned char ca[3] = {200, 7, 1}, cx[3];
i16 sa[3] = {-300, 30000, 5}, sx[2];
i32 la[2] = {-70000L, 2147483000L}, lx;
void main(void)
{
  unsigned char i = 1, j = 2;
  cx[0] = ca[i] += 100;
  cx[1] = (ca[j] <<= 3) | 1;
  cx[2] = ca[j - 1] ^= cx[0];
  sx[0] = sa[i] += 5000;
  sx[1] = sa[j] |= 0x4001;
  lx = la[i] += 1000;
  for (;;) ;
}
