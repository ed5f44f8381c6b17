/* Constant tables that lie apart in pages of their own, beside functions that fill most
   of the rest: the functions' page groups fill the room that the tables leave. */
/* dump: acc:2 tsum:2 */

#define B(n) ((((n) * 13) + ((n) >> 2)) & 0xFF)
/* B4, B16, B64 and B256 each expand to four copies of the next smaller macro, placed a quarter of
   their count apart, so B256(n) yields B(n) through B(n + 255) in order. */
#define B4(n) B(n), B((n) + 1), B((n) + 2), B((n) + 3)
#define B16(n) B4(n), B4((n) + 4), B4((n) + 8), B4((n) + 12)
#define B64(n) B16(n), B16((n) + 16), B16((n) + 32), B16((n) + 48)
#define B256(n) B64(n), B64((n) + 64), B64((n) + 128), B64((n) + 192)
/* The counts add up as 5 × 256 + 16 + 4 = 1300, which matches each table's length, so the entries
   run from B(n) to B(n + 1299). */
#define B1300(n) B256(n), B256((n) + 256), B256((n) + 512), B256((n) + 768), B256((n) + 1024), B16((n) + 1280), B4((n) + 1296)

/* Starting the three tables at 0, 9 and 18 gives each of them different contents. */
const unsigned char t0[1300] = {B1300(0)};
const unsigned char t1[1300] = {B1300(9)};
const unsigned char t2[1300] = {B1300(18)};

unsigned short acc;
unsigned int tsum;
/* Being volatile, the start value is read at run time, so the chain through f0..f7 cannot be
   worked out ahead. */
volatile unsigned int vin = 1234;

/* Functions of some size, each its own: shifts, products, quotients and remainders. */
static unsigned short f0(unsigned short x) {
  /* y collects side results from remainders and quotients of x, and the return adds x and y with
     16-bit wraparound; f1..f7 follow the same pattern with other constants. */
  unsigned short y = 0u;
  x = (x << 9) | (x >> 3); x ^= 880u;
  x = (x << 8) | (x >> 3); x ^= 523u;
  y += x % 4u + 192u;
  y += x % 8u + 647u;
  y += x % 3u + 99u;
  x = (x << 5) | (x >> 3); x ^= 148u;
  x = x * 9u + 832u;
  y ^= x / 1u + 612u;
  x = (x << 8) | (x >> 3); x ^= 672u;
  y ^= x / 3u + 641u;
  x = x * 9u + 67u;
  x = x * 1u + 197u;
  return x + y;
}
static unsigned short f1(unsigned short x) {
  unsigned short y = 1u;
  x ^= x >> 1; x += 799u;
  x = (x << 6) | (x >> 3); x ^= 454u;
  y += x % 4u + 534u;
  x ^= x >> 5; x += 514u;
  x = x * 2u + 471u;
  y ^= x / 5u + 419u;
  y += x % 2u + 727u;
  /* Testing low bits of x gives the function conditional jumps as well as arithmetic. */
  if (x & 6u) x -= 779u; else x += 7u;
  x ^= x >> 9; x += 298u;
  x = x * 2u + 579u;
  x = x * 7u + 113u;
  if (x & 7u) x -= 71u; else x += 7u;
  return x + y;
}
static unsigned short f2(unsigned short x) {
  unsigned short y = 2u;
  x = x * 1u + 221u;
  x ^= x >> 1; x += 484u;
  x = (x << 7) | (x >> 3); x ^= 432u;
  x = x * 4u + 800u;
  y ^= x / 5u + 347u;
  x = x * 5u + 343u;
  x = x * 7u + 779u;
  x = x * 3u + 255u;
  y ^= x / 2u + 14u;
  x = x * 8u + 819u;
  x = (x << 3) | (x >> 3); x ^= 701u;
  y += x % 4u + 461u;
  return x + y;
}
static unsigned short f3(unsigned short x) {
  unsigned short y = 3u;
  y += x % 4u + 752u;
  x ^= x >> 7; x += 662u;
  x = (x << 2) | (x >> 3); x ^= 407u;
  x = (x << 4) | (x >> 3); x ^= 3u;
  /* Either branch changes x, and the decrement may wrap below zero to a large unsigned value. */
  if (x & 5u) x -= 909u; else x += 7u;
  x = x * 4u + 194u;
  x = (x << 2) | (x >> 3); x ^= 46u;
  x ^= x >> 4; x += 455u;
  if (x & 1u) x -= 794u; else x += 7u;
  y += x % 6u + 853u;
  if (x & 7u) x -= 78u; else x += 7u;
  x = x * 2u + 216u;
  return x + y;
}
static unsigned short f4(unsigned short x) {
  unsigned short y = 4u;
  y += x % 4u + 18u;
  y += x % 6u + 383u;
  y += x % 8u + 133u;
  y += x % 8u + 855u;
  y += x % 3u + 890u;
  x = (x << 3) | (x >> 3); x ^= 645u;
  x ^= x >> 5; x += 933u;
  x ^= x >> 4; x += 745u;
  x ^= x >> 3; x += 760u;
  y ^= x / 9u + 204u;
  y ^= x / 7u + 906u;
  x = (x << 2) | (x >> 3); x ^= 434u;
  return x + y;
}
static unsigned short f5(unsigned short x) {
  unsigned short y = 5u;
  x = x * 2u + 114u;
  x = x * 9u + 988u;
  if (x & 4u) x -= 760u; else x += 7u;
  y ^= x / 7u + 266u;
  x = (x << 8) | (x >> 3); x ^= 303u;
  y += x % 3u + 954u;
  y ^= x / 2u + 132u;
  x ^= x >> 8; x += 575u;
  y ^= x / 2u + 289u;
  x ^= x >> 4; x += 769u;
  x = x * 2u + 278u;
  x = (x << 8) | (x >> 3); x ^= 258u;
  return x + y;
}
static unsigned short f6(unsigned short x) {
  unsigned short y = 6u;
  x = x * 1u + 183u;
  if (x & 6u) x -= 546u; else x += 7u;
  y += x % 3u + 97u;
  if (x & 3u) x -= 915u; else x += 7u;
  x = (x << 6) | (x >> 3); x ^= 675u;
  y ^= x / 9u + 601u;
  x ^= x >> 1; x += 948u;
  x = x * 8u + 935u;
  if (x & 5u) x -= 988u; else x += 7u;
  x = x * 1u + 615u;
  y ^= x / 2u + 496u;
  x = x * 5u + 329u;
  return x + y;
}
static unsigned short f7(unsigned short x) {
  unsigned short y = 7u;
  x ^= x >> 2; x += 80u;
  x = (x << 9) | (x >> 3); x ^= 379u;
  y ^= x / 1u + 924u;
  y ^= x / 3u + 815u;
  if (x & 6u) x -= 89u; else x += 7u;
  y ^= x / 8u + 925u;
  x = x * 7u + 969u;
  x = x * 8u + 589u;
  x = x * 7u + 391u;
  y += x % 1u + 626u;
  x = x * 2u + 95u;
  y ^= x / 2u + 266u;
  return x + y;
}
int main(void) {
  unsigned int i;
  /* Each function's result is the next one's argument, so every function is called and its result
     reaches acc. */
  acc = vin;
  acc = f0(acc);
  acc = f1(acc);
  acc = f2(acc);
  acc = f3(acc);
  acc = f4(acc);
  acc = f5(acc);
  acc = f6(acc);
  acc = f7(acc);
  /* i takes the values 0, 9, …, 1296, which is 145 steps. Each step reads one entry from the front
     and its mirror 1299 - i from the back (1299 down to 3). Both ends of each table are therefore
     read. tsum wraps at its width. */
  for (i = 0; i < 1300; i += 9) tsum += t0[i] * 1u + t0[1299 - i];
  /* The same walk over t1 doubles the front entry, so the sum differs from a plain total. */
  for (i = 0; i < 1300; i += 9) tsum += t1[i] * 2u + t1[1299 - i];
  for (i = 0; i < 1300; i += 9) tsum += t2[i] * 3u + t2[1299 - i];
  for (;;) ;
}
