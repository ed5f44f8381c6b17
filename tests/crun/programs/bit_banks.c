/* Eight hundred bit objects: they fill common memory and bank 0 and go on into bank 1.
   Bits of groups spread over all of them are written from a byte, read back and copied. */
/* dump: s1:2 s2:2 s3:2 s4:1 */
#define B8(p) bit p##_0, p##_1, p##_2, p##_3, p##_4, p##_5, p##_6, p##_7;
#define SET8(p, v) p##_0 = v & 1; p##_1 = v >> 1 & 1; p##_2 = v >> 2 & 1; p##_3 = v >> 3 & 1; \
  p##_4 = v >> 4 & 1; p##_5 = v >> 5 & 1; p##_6 = v >> 6 & 1; p##_7 = v >> 7 & 1;
#define GET8(p) v = 0; if (p##_0) v |= 1; if (p##_1) v |= 2; if (p##_2) v |= 4; if (p##_3) v |= 8; \
  if (p##_4) v |= 16; if (p##_5) v |= 32; if (p##_6) v |= 64; if (p##_7) v |= 128;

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
B8(g30)
B8(g31)
B8(g32)
B8(g33)
B8(g34)
B8(g35)
B8(g36)
B8(g37)
B8(g38)
B8(g39)
B8(g40)
B8(g41)
B8(g42)
B8(g43)
B8(g44)
B8(g45)
B8(g46)
B8(g47)
B8(g48)
B8(g49)
B8(g50)
B8(g51)
B8(g52)
B8(g53)
B8(g54)
B8(g55)
B8(g56)
B8(g57)
B8(g58)
B8(g59)
B8(g60)
B8(g61)
B8(g62)
B8(g63)
B8(g64)
B8(g65)
B8(g66)
B8(g67)
B8(g68)
B8(g69)
B8(g70)
B8(g71)
B8(g72)
B8(g73)
B8(g74)
B8(g75)
B8(g76)
B8(g77)
B8(g78)
B8(g79)
B8(g80)
B8(g81)
B8(g82)
B8(g83)
B8(g84)
B8(g85)
B8(g86)
B8(g87)
B8(g88)
B8(g89)
B8(g90)
B8(g91)
B8(g92)
B8(g93)
B8(g94)
B8(g95)
B8(g96)
B8(g97)
B8(g98)
B8(g99)
unsigned int s1, s2, s3;
unsigned char s4, v, k = 11;

void main(void)
{
  s1 = 0;
  SET8(g0, k)
  k = k * 37 + 11;
  SET8(g1, k)
  k = k * 37 + 11;
  SET8(g20, k)
  k = k * 37 + 11;
  SET8(g50, k)
  k = k * 37 + 11;
  SET8(g80, k)
  k = k * 37 + 11;
  SET8(g99, k)
  k = k * 37 + 11;
  GET8(g0)
  s1 = s1 * 3 + v;
  GET8(g1)
  s1 = s1 * 3 + v;
  GET8(g20)
  s1 = s1 * 3 + v;
  GET8(g50)
  s1 = s1 * 3 + v;
  GET8(g80)
  s1 = s1 * 3 + v;
  GET8(g99)
  s1 = s1 * 3 + v;
  /* copies between bits of the first, a middle and the last group */
  g0_0 = g99_1;
  g99_7 = g0_3;
  g50_2 = !g50_2;
  GET8(g0)
  s2 = v;
  GET8(g99)
  s2 = s2 * 5 + v;
  GET8(g50)
  s2 = s2 * 7 + v;
  s3 = 0;
  if (g99_7 && !g0_0) s3 |= 1;
  if (g99_7 || g50_1) s3 |= 2;
  if (g99_5 == g1_5) s3 |= 4;
  s3 += g50_3 ? 100 : 200;
  s4 = g99_6 + g50_6 + g0_6;
  for (;;) ;
}
