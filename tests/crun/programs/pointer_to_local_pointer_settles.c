/* A pointer to a local pointer (l_155) whose one-byte width leaves its target where
   one byte reaches it only until the frames are laid out again: the placement has to
   settle on the wider pointer. Reduced from a generated program. */
/* dump: result:4 g_19:4 */
long result;
long crc32_context;
void dt_host_end(long c) { result = c; }
int safe_rshift_func_int8_t_s_u_right;
char safe_rshift_func_int8_t_s_u(char left) { return safe_rshift_func_int8_t_s_u_right; }
struct S0 {
  ;
  ;
  char f2;
};
struct U1 {
  char f0;
};
struct U2 {
  struct S0 f0;
};
struct S0 g_14;
char g_14_2;
int g_14_1;
struct S0 *g_13;
long g_19;
long *g_18 = &g_19;
struct U1 g_26;
long g_36;
int g_42;
struct S0 g_67;
long g_87;
long g_86;
long g_89;
long g_109;
long g_120;
struct U2 g_124;
struct U2 g_138g_138_0_2;
struct U2 g_157;
struct U2 g_177;
const struct S0 g_179;
struct S0 g_181;
static struct S0 *func_5(int);
static struct U2 func_11(void);
struct S0 *func_20(struct U1 p_21, char p_22, long p_23, char p_25) {
  long *p_24 = 0;
  long *l_35 = &g_36;
  int *l_43 = 00;
  int *l_44 = 00;
  int l_45[3];
  long l_46[3];
  struct U2 *l_156;
  struct U2 **l_155 = &l_156;
  struct S0 *l_174 = &g_67;
  int i = 0;
  for (; i; i++)
    l_45[0] = 00;
  for (; i; i++)
    l_46[0] = 0;
  return &g_14;
}
static long func_1() {
  char l_2[] = {0xC0, 0xC0, 0xC0, 0xC0};
  const struct S0 *l_178 = &g_179;
  struct S0 *l_180[3];
  struct S0 **l_182 = &g_13;
  int i = 0;
  for (; i; i++)
    l_180[0] = &g_181;
  func_11();
  (*l_182) = func_5(0);
  return 0xC0;
}
int func_5_p_9;
struct S0 func_5_p_10;
static struct S0 *func_5(int p_6) { return 0; }
struct S0 *func_11_p_12;
static struct U2 func_11() {
  int l_17 = 0x7E71;
  (*g_18) ^= (safe_rshift_func_int8_t_s_u(l_17));
  func_20(g_26, l_17, g_14_1, g_14_2);
  return g_177;
}
int main(void) {
  int i;
  func_1();
  for (i = 0; i < 4; i++)
    dt_host_end(crc32_context ^ 0xFFFFFFFFUL);
  for (;;) ;
}
