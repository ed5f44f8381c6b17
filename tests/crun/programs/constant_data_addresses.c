/* dump: sum0:2 sum1:2 sum2:2 got:1 flipped:1 */
/* Data memory reached by number: arrays at absolute addresses in three banks, read and
   written by constant and computed index, and bytes named by a cast constant address,
   which are the same bytes as the arrays' (the host keeps one array for all three). */
#if defined(__QELC__) && defined(_QEL12)
#define LOW 0x1A
#define MID 0x3A
#define HIGH 0x5A
#else
#define LOW 0x40
#define MID 0xA8
#define HIGH 0x120
#endif
#define N 5
#ifdef __QELC__
unsigned char low[N] @ LOW;
unsigned char mid[N] @ MID;
unsigned char high[N] @ HIGH;
#define AT(a) (*(volatile unsigned char *)(a))
#else
unsigned char mem[0x200];
#define low (mem + LOW)
#define mid (mem + MID)
#define high (mem + HIGH)
#define AT(a) (mem[a])
#endif
unsigned char n = N / 2;
unsigned int sum0, sum1, sum2;
unsigned char got, flipped;

void main(void) {
  unsigned char i;
  for (i = 0; i < N; i++) {
    low[i] = (unsigned char)(i + 1);
    mid[i] = (unsigned char)(i * 7);
    high[i] = (unsigned char)(0xF0 - i);
  }
  low[2] = 0x55;
  mid[N - 1] = 0xAA;
  high[0] += 3;
  AT(LOW + N - 1) = 9;
  AT(MID + 1) ^= 0xFF;
  AT(HIGH + N - 1) = AT(LOW + 1) + AT(MID + N - 1);
  got = *(low + n) + mid[n] + high[n - 1];
  flipped = AT(MID + 1);
  for (i = 0; i < N; i++) {
    sum0 = sum0 * 3 + low[i];
    sum1 = sum1 * 5 + mid[i];
    sum2 = sum2 * 7 + high[i];
  }
  for (;;) ;
}
