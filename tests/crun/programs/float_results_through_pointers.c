/* dump: r1:2 r2:2 r3:2 r4:4 */
/* Functions that return a float or a 24-bit integer, called through pointers: a pointer
   parameter, a variable and a table. The function reached through a pointer was once
   taken for the value of a temporary, and no code rule took such a result. */
typedef float (*ff_t)(float, unsigned char);
#ifdef __QELC__
typedef short long s24;
#else
typedef long s24;
#endif
typedef s24 (*tf_t)(s24);
float scalef(float x, unsigned char k) { return x * k; }
float halff(float x, unsigned char k) { return x / 2 + k; }
s24 twice24(s24 v) { return v * 2; }
float run_f(ff_t f, float x) { return f(x, 2); }
ff_t pick;
const ff_t table[2] = {scalef, halff};
tf_t t24 = twice24;
int r1, r2, r3;
long r4;
unsigned char sel = 1;

void main(void) {
  float a;
  r1 = (int)(run_f(scalef, 3.25f) * 10);
  pick = halff;
  a = pick(5.0f, 3);
  r2 = (int)(a * 4);
  r3 = (int)(table[sel](9.5f, 1) + table[0](1.5f, 4));
  r4 = t24(-300000L / 3);
  for (;;) ;
}
