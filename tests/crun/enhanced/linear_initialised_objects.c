/* Objects with an initial value that are larger than a bank live in linear memory too:
   the start-up code copies each value there by its linear address. They were refused
   (1250), and so were csmith's programs with such a global. Beside them an initialised
   and a cleared object in the banks and one cleared in linear memory keep their values. */
/* dump: s_bytes:2 s_words:2 s_longs:4 s_rec:2 s_static:2 s_after:2 small:3 zeros:2 late:1 */
#ifdef __QELC__
typedef long i32;
#else
typedef int i32;
#endif
struct rec { unsigned char tag; short v; i32 w; };
unsigned char bytes[90] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
short words[50] = { -1, 2, -3, 4, 5000, -6000, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                    21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                    41, 42, 43, 44, 45, 46, 47, 48, 49, 0x7FFF };
i32 longs[25] = { 0x12345678L, -1L, 0x10000L, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                  20, 21, 22, 23, -0x7FFFFFFFL };
struct rec recs[12] = { { 'a', 1, 100000L }, { 'b', -2, -7L }, { 'c', 3, 0x7FFF0000L } };
unsigned char small[3] = { 0xA1, 0xB2, 0xC3 };
unsigned char cleared[100];
short s_bytes, s_words, s_rec, s_static, s_after, zeros;
i32 s_longs;
unsigned char late = 0x5C;
volatile unsigned char k = 2;

static short from_static(unsigned char n)
{
  static unsigned char table[96] = { 9, 8, 7, 6, 5, 4, 3, 2, 1 };
  short s = 0;
  unsigned char i;
  for (i = 0; i < n; i++) s += table[i] * (i + 1);
  table[k] += 100;
  return s + table[95];
}

void main(void)
{
  unsigned char i;
  short *pw = words + k;
  for (i = 0; i < sizeof bytes; i++) s_bytes += bytes[i] * (i + 1);
  for (i = 0; i < 50; i++) s_words += words[i] ^ i;
  s_words += *pw + pw[40];
  for (i = 0; i < 25; i++) s_longs += longs[i] >> (i & 3);
  for (i = 0; i < 12; i++) s_rec += recs[i].tag + recs[i].v + (short)(recs[i].w >> 8);
  s_static = from_static(12);
  s_static += from_static(k + 1);
  bytes[89] = 77;
  words[k * 10] = -5;
  s_after = bytes[89] + words[20] + bytes[k];
  for (i = 0; i < sizeof cleared; i++) zeros += cleared[i];
  for (;;) ;
}
