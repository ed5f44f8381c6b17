/* Calls through function pointers from functions on both of Q12A's pages: the function
   table lies in one of them, and the call from the other page selects the table's page
   and calls there (the linker refused it as a plain call leaving its page, 478). */
/* dump: sum:2 mix:1 r:1 */
volatile unsigned char v;
unsigned int sum;
unsigned char mix, r;

unsigned char times5(unsigned char a) { return a * 5 + 1; }
unsigned char flip(unsigned char a) { return a ^ 0x33; }
typedef unsigned char (*byte_op)(unsigned char);
const byte_op ops[2] = {times5, flip};

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define S4(k) S1(k) S1(k + 1) S1(k + 2) S1(k + 3)
#define S16(k) S4(k) S4(k + 4) S4(k + 8) S4(k + 12)

void first(void)
{
  S16(1) S4(20) S4(30)
  r += ops[mix & 1](mix);
}

void second(unsigned char i)
{
  S16(40) S4(60) S4(70)
  r += ops[i & 1](i);
  r ^= ops[(i + 1) & 1](r);
}

void main(void)
{
  first();
  second(3);
  second(6);
  for (;;) ;
}
