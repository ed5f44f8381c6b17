/* One byte read through different conversions in one sum: (long)(signed char)a and
   (long)a are different terms and must not be taken as one (a + a, a - a). */
/* dump: m1:4 m2:4 m3:4 m4:4 m5:4 m6:2 m7:2 */
unsigned char a = 0x80;
unsigned short b = 0x8001;
#ifdef __QELC__
long m1, m2, m3, m4, m5;
#else
int m1, m2, m3, m4, m5;
#define long int
#endif
short m6, m7;
void main(void)
{
  m1 = (long)(signed char)a;
  m2 = 5 - (long)(signed char)a;
  m3 = (long)a + (long)(signed char)a;
  m4 = (long)a - (long)(signed char)a;
  m5 = (long)a + (long)(unsigned char)a - (long)(signed char)a;
  m6 = (short)((short)(signed char)a - (short)a);
  m7 = (short)((long)(short)b + (long)b) >> 1;
  for (;;) ;
}
