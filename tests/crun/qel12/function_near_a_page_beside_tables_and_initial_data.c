/* A function just short of a page less its margin on Q12A, beside 40 words of constant
   tables at the start of one page and the reset code with the copying of initialised
   data at the start of the other: it fits neither, so it is written in parts (the tables'
   words did not count on QEL12, and the linker refused the tables, 1347). */
/* dump: sum:2 mix:1 total:2 init:16 */
volatile unsigned char v;
unsigned int sum, total;
unsigned char mix;
unsigned char init[16] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
const unsigned char weights[40] = {
  0, 37, 74, 111, 148, 185, 222, 8, 45, 82, 119, 156, 193, 230, 16, 53, 90, 127, 164, 201,
  238, 24, 61, 98, 135, 172, 209, 246, 32, 69, 106, 143, 180, 217, 3, 40, 77, 114, 151, 188 };

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define S4(k) S1(k) S1(k + 1) S1(k + 2) S1(k + 3)
#define S16(k) S4(k) S4(k + 4) S4(k + 8) S4(k + 12)

void main(void)
{
  unsigned char i;
  S16(1) S4(17) S4(21) S4(25) S1(29) S1(30)
  for (i = 0; i < 4; i++) { total += weights[(mix + i) % 40] * sum; init[i] += mix; }
  for (;;) ;
}
