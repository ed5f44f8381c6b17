/* Globals and frames that fill QEL12's banks to within a byte or two (from a random
   program): neither the objects placed by their weights nor the objects packed around
   the room that the frames take alone leave the frames room by parts (main's result
   block found none, 1359). Another packing of the objects, one that leaves each bank the
   bytes that the frames' parts fill, lets all of them fit. */
/* dump: result:4 g_3:4 g_15:4 g_17:2 */
long result;
long crc32_context;
unsigned char safe_add_func_uint8_t_u_u(unsigned char ui1) {
  return ui1 + 1;
}
int safe_lshift_func_uint16_t_u_u(int left, int right) {
  return left << right;
}
long __undefined;
struct S2 {
  long f0;
  unsigned char f1;
};
long g_3;
long *g_2[2];
struct S2 g_7;
long g_15;
int g_17;
static int func_1() {
  long *l_4[1];
  int i = 0;
  for (; i; i++)
    l_4[i] = 00;
  {
    int l_8 = 0x1D91;
    {
      int l_14[1];
      unsigned char *l_18[1];
      long l_19[1];
      long l_20 = 0xE018EBDB;
      l_14[i] = 00;
      l_18[i] = &g_7.f1;
      *l_18[i] = 9;
      l_19[i] = 0;
      g_15 = safe_lshift_func_uint16_t_u_u(3, 5);
      l_20 ^= (safe_add_func_uint8_t_u_u((l_8)));
      g_3 = l_20;
    }
    return l_8;
  }
}
int main(void) {
  g_17 = func_1();
  g_7.f0 = g_3;
  result = (crc32_context ^ 0xFFFFFFFFUL);
  for (;;) ;
}
