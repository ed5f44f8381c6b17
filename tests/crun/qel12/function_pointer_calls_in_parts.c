/* A function laid over both of Q12A's pages calls through a function pointer in one
   part while the function table lies in the other page (the linker refused the call as
   a plain call leaving its page, 478); it also calls helpers and functions by name. */
/* dump: sum:2 mix:1 lacc:4 r:2 */
volatile unsigned char v;
unsigned int sum, r;
unsigned char mix;
unsigned long lacc;

unsigned char times5(unsigned char a) { return a * 5 + 1; }
unsigned int quot_rem(unsigned int a, unsigned char b) { return a / b + a % b; }
unsigned char flip(unsigned char a) { return a ^ 0x33; }
typedef unsigned char (*byte_op)(unsigned char);
const byte_op ops[2] = {times5, flip};

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define S4(k) S1(k) S1(k + 1) S1(k + 2) S1(k + 3)
#define S16(k) S4(k) S4(k + 4) S4(k + 8) S4(k + 12)

void work(unsigned char rounds)
{
  unsigned char i, t;
  for (i = 0; i < rounds; i++) {
    S4(1) S4(5) S4(9)
    t = times5(i);
    S4(20)
    r += quot_rem(sum, t | 1);
    lacc = lacc * 7 + (unsigned long)r * t;
    t = ops[i & 1](t);
    S4(40)
    r ^= t;
    lacc &= 0xFFFFFFFFUL;
  }
}

void main(void)
{
  work(6);
  for (;;) ;
}
