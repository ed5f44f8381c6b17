/* Functions whose code passes a page of program memory: a loop round a table switch and
   a long chain of tests, whose jumps cross from one end of the code to the other, with
   calls, skips and a value returned; and a stretch of code without a jump. */
/* dump: acc:2 mix:4 steps:2 out:16 result:2 w:2 b:1 */

unsigned short acc, steps, result, w;
unsigned char b;
unsigned long mix;
unsigned char out[16];
volatile unsigned char seed = 7;

static unsigned short twist(unsigned short x) { return (unsigned short)((x << 3) ^ (x >> 2) ^ 0x5A5Au); }

#define C(n)                                                            \
  case n:                                                               \
    acc = (unsigned short)(acc * (n + 3u) + (v ^ (n * 37u)));           \
    mix += (unsigned long)acc << (n & 7);                               \
    out[n & 15] ^= (unsigned char)(acc >> (n & 3));                     \
    if (acc & (1u << (n & 15))) acc = twist((unsigned short)(acc + n)); \
    break;
#define C4(n) C(n) C(n + 1) C(n + 2) C(n + 3)
#define C16(n) C4(n) C4(n + 4) C4(n + 8) C4(n + 12)

#define T(n)                                 \
  else if (v == (n) * 3u) {                  \
    out[(n) & 15] += (unsigned char)(k + n); \
    mix ^= (unsigned long)(acc + n) << 8;    \
    if (out[(n) & 15] & 1) continue;         \
    steps += n;                              \
  }
#define T4(n) T(n) T(n + 1) T(n + 2) T(n + 3)
#define T16(n) T4(n) T4(n + 4) T4(n + 8) T4(n + 12)

static unsigned short run(unsigned char rounds) {
  unsigned char i, k;
  unsigned short v = seed;
  for (i = 0; i < rounds; i++) {
    k = (unsigned char)(v % 29u);
    switch (k) {
      C16(0) C4(16) C4(20)
      default: acc ^= 0x1234u; break;
    }
    v = (unsigned short)(v * 75u + 74u);
    if (v == 1) steps++;
    T16(1)
    else steps ^= 0x55u;
    steps++;
  }
  return (unsigned short)(acc + steps);
}

#define L(n)                                                         \
  b = (unsigned char)((b << 1) + b + out[(n) & 15] + (n));           \
  out[((n) * 7) & 15] ^= b;                                          \
  w += b;
#define L4(n) L(n) L(n + 1) L(n + 2) L(n + 3)
#define L16(n) L4(n) L4(n + 4) L4(n + 8) L4(n + 12)

static void straight(void) {
  L16(0) L16(16) L16(32) L16(48) L16(64) L16(80) L16(96) L4(112) L4(116)
}

int main(void) {
  result = run(200);
  result += run(seed);
  w = result;
  straight();
  straight();
  for (;;) ;
}
