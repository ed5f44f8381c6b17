/* Constant tables longer than a page of program memory: each lies over two pages and is
   read by a variable index, through pointers, at constant places on both sides of the
   pages' boundary, and inside conditions. */
/* dump: by_index:2 by_ptr:2 ends:4 wsum:2 wpick:2 cond:2 */

#define B(n) ((((n) * 7) + ((n) >> 3)) & 0xFF)
#define B4(n) B(n), B((n) + 1), B((n) + 2), B((n) + 3)
#define B16(n) B4(n), B4((n) + 4), B4((n) + 8), B4((n) + 12)
#define B64(n) B16(n), B16((n) + 16), B16((n) + 32), B16((n) + 48)
#define B256(n) B64(n), B64((n) + 64), B64((n) + 128), B64((n) + 192)
#define B1K(n) B256(n), B256((n) + 256), B256((n) + 512), B256((n) + 768)
#define W(n) ((int)(((n) * 37u + 11u) & 0x3FFF) - 300)
#define W4(n) W(n), W((n) + 1), W((n) + 2), W((n) + 3)
#define W16(n) W4(n), W4((n) + 4), W4((n) + 8), W4((n) + 12)
#define W64(n) W16(n), W16((n) + 16), W16((n) + 32), W16((n) + 48)
#define W256(n) W64(n), W64((n) + 64), W64((n) + 128), W64((n) + 192)

const unsigned char big[3000] = {B1K(0), B1K(1024), B256(2048), B256(2304), B256(2560), B64(2816),
                                 B64(2880), B16(2944), B16(2960), B16(2976), B4(2992), B4(2996)};
const int w[1200] = {W256(0), W256(256), W256(512), W256(768), W64(1024), W64(1088), W16(1152), W16(1168), W16(1184)};

unsigned int by_index, by_ptr, wpick, cond;
unsigned long ends;
int wsum;
volatile unsigned int step = 7;
volatile unsigned char flag = 1;

static unsigned int sum(const unsigned char *p, unsigned int n) {
  unsigned int s = 0, i;
  for (i = 0; i < n; i += step) s = s * 3u + p[i];
  return s;
}

int main(void) {
  unsigned int i;
  const int *q = w + 1000;
  for (i = 0; i < 3000; i += step) by_index += big[i] ^ (i & 0xFF);
  by_ptr = sum(big, 3000) + sum(big + 2040, 20);
  ends = ((unsigned long)big[0] << 24) | ((unsigned long)big[2047] << 16) | (big[2048] << 8) | big[2999];
  for (i = 0; i < 1200; i += step) wsum += w[i] ^ (int)i;
  wpick = w[0] + w[1199] + q[150] + (flag ? w[1100] : w[7]);
  for (i = 1000; i < 1200; i += 17)
    if (flag && w[i] > 100) cond += w[i];
    else cond -= 3;
  for (;;) ;
}
