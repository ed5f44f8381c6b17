/* Constant tables that take more than a page of program memory together: the whole
   build lays them over several pages, read by name and through pointers that may hold
   any of them, a small table or a string. */
/* dump: by_name:2 through_ptr:2 through_list:2 picked:2 last_bytes:4 text_sum:2 */

#define B(n) ((((n) * 7) + ((n) >> 3)) & 0xFF)
#define B4(n) B(n), B((n) + 1), B((n) + 2), B((n) + 3)
#define B16(n) B4(n), B4((n) + 4), B4((n) + 8), B4((n) + 12)
#define B64(n) B16(n), B16((n) + 16), B16((n) + 32), B16((n) + 48)
#define B256(n) B64(n), B64((n) + 64), B64((n) + 128), B64((n) + 192)

const unsigned char big_a[768] = {B256(0), B256(256), B256(512)};
const unsigned char big_b[768] = {B256(1000), B256(1256), B256(1512)};
const unsigned char big_c[640] = {B256(3000), B256(3256), B64(3512), B64(3576)};
const unsigned char small[5] = {11, 22, 33, 44, 55};

const unsigned char *const tables[4] = {big_a, small, big_b, big_c};
const unsigned int sizes[4] = {768, 5, 768, 640};

unsigned int by_name, through_ptr, through_list, picked, text_sum;
unsigned long last_bytes;
volatile unsigned char step = 13, which = 2;

static unsigned int sum_of(const unsigned char *p, unsigned int n) {
  unsigned int s = 0, i;
  for (i = 0; i < n; i += step) s += p[i] * (i & 3 ? 1u : 3u);
  return s + p[n - 1];
}

int main(void) {
  unsigned int i;
  const unsigned char *p;
  const char *text = "tables over pages";
  for (i = 0; i < 768; i += step) by_name += big_a[i] + 2u * big_b[767 - i];
  for (i = 0; i < 640; i += step) by_name += big_c[i];
  through_ptr = sum_of(big_a, 768) + sum_of(big_b, 768) + sum_of(big_c, 640) + sum_of(small, 5);
  for (i = 0; i < 4; i++) through_list = through_list * 3u + sum_of(tables[i], sizes[i]);
  p = which == 2 ? big_b : which == 1 ? small : big_c;
  picked = p[which * 100u] + p[1] * 256u;
  last_bytes = ((unsigned long)big_a[767] << 24) | ((unsigned long)big_b[767] << 16) | (big_c[639] << 8) | small[4];
  while (*text) text_sum = text_sum * 5u + (unsigned char)*text++;
  for (;;) ;
}
