/* An auto whose address a pointer to pointers takes (l_51) moved between two bank pairs
   round after round: the trees made for one pair laid the frames out for the other, and
   the allocation loop ran to its limit and stopped with no message (reduced from a random
   program). */
/* dump: g_37:4 g_95:2 crc32_context:4 */
long crc32_context;
char safe_mul_func_int8_t_s_s(char si1, char si2) { return si2; }
char safe_rshift_func_int8_t_s_u(char left, int right) { return left >> right; }
char safe_mod_func_uint8_t_u_u(char ui1, char ui2) { return ui2; }
char safe_lshift_func_uint8_t_u_u(char left, int right) {
  return right;
  return 0;
  return 0 == 0;
}
int safe_lshift_func_int16_t_s_u(int left, int right) { return right; }
long safe_add_func_uint32_t_u_u_ui1;
long safe_add_func_uint32_t_u_u_ui2;
long safe_sub_func_uint32_t_u_u_ui2;
long safe_div_func_uint32_t_u_u(long ui1, long ui2) { return ui2 == ui2; }
long g_14;
char *g_34;
long g_37;
long g_40;
char g_53;
char g_64;
long g_72;
long g_72_0;
long g_76;
int g_95;
int g_97;
char g_99;
long g_161;
long *g_320 = &g_37;
int func_4(long p_5, char p_6) {
  long l_113[] = {
      0x74E5B049,
      0x74E5B049,
      0x74E5B049,
  };
  {
    for (; 0; g_95) {
      {
        long l_184;
        (l_184) ^= (safe_lshift_func_int16_t_s_u(0, 1));
      }
    }
  }
  return 1;
}
char func_21(const long *p_22, long p_23, int p_24, char *p_25) {
  long __trans_tmp_7;
  char __trans_tmp_5;
  ;
  signed char *const *l_51;
  signed char *const **l_50 = &l_51;
  long *l_75[] = {&g_76, &g_76, &g_76, &g_76};
  long l_77;
  long l_78 = 0xB1A6906E;
  long *l_80 = &g_37;
  long **l_89 = &l_80;
  long *l_91;
  long **l_90 = &l_91;
  int *l_94 = &g_95;
  int l_96[] = {0, 0, 0, 0};
  char *l_98[4];
  long l_100 = 5;
  long l_102[1];
  int i = 0;
  for (; i; i++)
    l_98[0] = &g_99;
  { __trans_tmp_7 = safe_add_func_uint32_t_u_u_ui2; }
  __trans_tmp_5 = safe_mod_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(0, 0)),
                                            (safe_mul_func_int8_t_s_s((((__trans_tmp_7))), 0xEB)));
  (*l_80) |= (((((safe_div_func_uint32_t_u_u(
      1U, (((*p_22) ==
            ((safe_lshift_func_int16_t_s_u(
                 (g_34 != l_50), (((safe_rshift_func_int8_t_s_u(0, 2))) != 0))) >= (*p_22))))))))));
  (((safe_lshift_func_uint8_t_u_u(
      (((((((((*l_94) = (((((((*l_90) = ((*l_89) = &l_78)))) == 0)))) * 0))))) != 0x92E0C80D)),
      l_100))));
  return l_102[0];
}
static char func_1() {
  const long *__trans_tmp_6;
  char l_10;
  {
    long *l_39 = &g_40;
    __trans_tmp_6 = l_39;
  }
  func_21(__trans_tmp_6, 0x3485, 0, &l_10);
  (*g_320) = (((func_4(0x6542, 0)) * 0));
  return 1;
}
int func_26_p_27;
void main(void) {
  int i;
  func_1();
  i = 0;
  crc32_context = 0xFFFFFFFFUL;
  for (;;) ;
}
