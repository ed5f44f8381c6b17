/* bit_banks.c for QEL12's one page of code per function and small banks: two hundred
   and forty bit objects fill its common memory and bank 0 and reach bank 1. Bits of
   groups spread over them are written from a byte, read back and copied. */
/* dump: s1:2 s2:2 s3:2 s4:1 */
#define B8(p) bit p##_0, p##_1, p##_2, p##_3, p##_4, p##_5, p##_6, p##_7;
#define SET8(p) void set_##p(void) { p##_0 = (k & 1) != 0; p##_1 = (k & 2) != 0; p##_2 = (k & 4) != 0; \
  p##_3 = (k & 8) != 0; p##_4 = (k & 16) != 0; p##_5 = (k & 32) != 0; p##_6 = (k & 64) != 0; p##_7 = (k & 128) != 0; }
#define GET8(p) void get_##p(void) { v = 0; if (p##_0) v |= 1; if (p##_1) v |= 2; if (p##_2) v |= 4; \
  if (p##_3) v |= 8; if (p##_4) v |= 16; if (p##_5) v |= 32; if (p##_6) v |= 64; if (p##_7) v |= 128; }

B8(g0)
B8(g1)
B8(g2)
B8(g3)
B8(g4)
B8(g5)
B8(g6)
B8(g7)
B8(g8)
B8(g9)
B8(g10)
B8(g11)
B8(g12)
B8(g13)
B8(g14)
B8(g15)
B8(g16)
B8(g17)
B8(g18)
B8(g19)
B8(g20)
B8(g21)
B8(g22)
B8(g23)
B8(g24)
B8(g25)
B8(g26)
B8(g27)
B8(g28)
B8(g29)
unsigned int s1, s2, s3;
unsigned char s4, v, k = 11;

SET8(g0)
SET8(g15)
SET8(g29)
GET8(g0)
GET8(g15)
GET8(g29)

void copies(void)
{
  g0_0 = g29_1;
  g29_7 = g0_3;
  g15_2 = !g15_2;
  s3 = 0;
  if (g29_7 && !g0_0) s3 |= 1;
  if (g29_7 || g15_1) s3 |= 2;
  if (g29_5 == g1_5) s3 |= 4;
  s3 += g15_3 ? 100 : 200;
  s4 = g29_6 + g15_6 + g0_6;
}

void main(void)
{
  s1 = 0;
  set_g0();
  k = k + 77;
  set_g15();
  k = k + 77;
  set_g29();
  k = k + 77;
  get_g0();
  s1 = s1 + s1 + v;
  get_g15();
  s1 = s1 + s1 + v;
  get_g29();
  s1 = s1 + s1 + v;
  copies();
  get_g0();
  s2 = v;
  get_g29();
  s2 = s2 + s2 + v;
  get_g15();
  s2 = s2 + s2 + s2 + v;
  for (;;) ;
}
