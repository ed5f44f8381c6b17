/* Frames that fill the banks that the globals leave, to the byte (from a random
   program): laid out part by part from the first bank on, they leave the end of a
   bank unused and main's result block finds no room (1359); from the roomiest bank
   on, every part fits. */
/* dump: g_18:4 crc32_context:4 result:4 */
long result;
long crc32_context = 0xFFFFFFFFL;
void dt_fold(long v) {}
char shift_back(int right) { return right; }
long addend;
long add(long ui2) { return addend + ui2; }
long __undefined;
long g_2[2];
long g_18;
static char func_1() {
  int l_5;
  g_2[1] = add(9);
  for (0; 0; 0) {
    for (; 0; l_5++) {
      long l_16[2];
      long l_16_0;
      long *l_17 = &g_18;
      int i;
      for (; 2; i)
        l_16_0 = (*l_17) = (shift_back(l_16[1]));
    }
  }
  return (long)0;
}
int main(void) {
  int i;
  func_1();
  i = 0;
  for (; i; i++)
    dt_fold(g_2[i]);
  result = (crc32_context ^ 0xFFFFFFFFL) + g_2[1];
  for (;;) ;
}
