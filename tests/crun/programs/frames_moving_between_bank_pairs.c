/* A one-byte pointer to an auto widened to two bytes (compared with the auto's address,
   &l_78 != l_83): its high byte holds the bank pair of the auto. The trees that widen it
   were made while func_1's frame lay in banks 2 and 3; the frame, two bytes larger by the
   widened pointer's temporary, was then laid out in bank 1, and the high byte still said
   banks 2 and 3 (result was 0). Laid out in banks 2 and 3 again, the frame would shrink
   and move back: the layout swung between the two. Reduced from a random program
   (csmith seed 229568, profile full). */
/* dump: result:4 g_40:4 */
typedef unsigned long uint32_t;
volatile unsigned long result;
static uint32_t crc32_context = 0xFFFFFFFFUL;
static void dt_fold(uint32_t v) { crc32_context ^= v; }
#define transparent_crc(value, vname, flag) dt_fold((value))
#define platform_main_end(crc, flag) result = (crc)
static signed char safe_mul_func_int8_t_s_s(signed char si1, signed char si2) {
  return si2 == 0 || si1 / si2;
}
signed char safe_lshift_func_int8_t_s_u_left;
unsigned char safe_add_func_uint8_t_u_u_ui2;
static unsigned char safe_sub_func_uint8_t_u_u(unsigned char ui1, unsigned char ui2) {
  return ui1 - ui2;
}
void safe_lshift_func_uint8_t_u_u(unsigned char left) {}
static unsigned int safe_sub_func_uint16_t_u_u(unsigned int ui1, unsigned int ui2) {
  return ui1 - ui2;
}
unsigned int safe_mod_func_uint16_t_u_u_ui1;
static unsigned int safe_mod_func_uint16_t_u_u(unsigned int ui2) {
  return ui2 == 0 ? safe_mod_func_uint16_t_u_u_ui1 : safe_mod_func_uint16_t_u_u_ui1 % ui2;
}
static unsigned int safe_lshift_func_uint16_t_u_u(unsigned int left, unsigned int right) {
  return right = 16 ? left : left >> right;
}
struct S0 {
  int f0;
};
static int g_13;
static const unsigned int g_13_1;
static const unsigned int g_13_0;
static signed char g_31 = 2;
static uint32_t g_36;
static uint32_t g_38[4];
static long g_40 = 7;
static long *volatile g_39 = &g_40;
static unsigned char g_54_0;
static unsigned int g_60 = 65527U;
static long g_80 = 0;
static long func_1() {
  unsigned char __trans_tmp_8;
  signed char __trans_tmp_7;
  unsigned int __trans_tmp_5;
  signed char __trans_tmp_4;
  signed char __trans_tmp_2;
  signed char __trans_tmp_1;
  long *l_78 = 00;
  long *l_79 = &g_80;
  long l_96 = 0;
  unsigned int *l_106 = &g_60;
  unsigned char l_123[] = {0x7B, 0x7B, 0x7B, 0x7B};
  uint32_t l_124 = 0x6C633F4C;
  long *l_125[] = {&l_96, &l_96, &l_96, &l_96};
  signed char *l_131 = &g_31;
  unsigned int **const l_143 = &l_106;
  int l_146[3];
  struct S0 l_162 = {0x9727};
  uint32_t l_174 = 4294967295U;
  int i;
  {
    long **const l_83 = &l_78;
    g_60 = 0;
    for (g_60; (g_60 <= 3); g_60 += 1)
      l_96 = ((*l_79) = (safe_sub_func_uint16_t_u_u(
                  ((&l_78 != (g_38, l_83)) == g_38[g_60]),
                  (((0xF58F & ((safe_sub_func_uint8_t_u_u((g_13, (0)), 2)) == g_13_0)) + (0))))));
  }
  (safe_lshift_func_uint8_t_u_u(l_146[1]));
  {
    __trans_tmp_7 = safe_lshift_func_int8_t_s_u_left =
        16 || safe_lshift_func_int8_t_s_u_left > safe_lshift_func_int8_t_s_u_left < (__trans_tmp_4);
  }
  __trans_tmp_2 = __trans_tmp_7;
  __trans_tmp_5 = safe_mod_func_uint16_t_u_u((((*g_39) |= (__trans_tmp_2)) | g_54_0));
  __trans_tmp_1 = safe_mul_func_int8_t_s_s((00 != l_131), ((__trans_tmp_5) != 1));
  if (((safe_lshift_func_uint16_t_u_u((~(__trans_tmp_1)), g_36)) == 0)) {
    uint32_t l_158[4];
    long l_165 = 0x2F6D3EBD;
    long l_176[3];
    i = 0;
    for (0; 0 < 4; i++)
      l_158[0] = 0x024A44AA;
    for (0; 0 < 3; i++)
      l_176[0] = 0;
    for (1; 0; 1) {
      {
        unsigned char ui1 = l_124;
        __trans_tmp_8 = l_124 + safe_add_func_uint8_t_u_u_ui2;
      }
      for (__trans_tmp_8; 0; __trans_tmp_8) {
        l_165 = 0;
        for (0; 0; l_165++)
          (*l_79) |= (safe_lshift_func_uint16_t_u_u(l_174, ((void *)0 == &g_39)));
      }
    }
  }
  return g_13_1;
}
void main(void) {
  func_1();
  transparent_crc(g_80, "g_80", print_hash_value);
  platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
  for (;;) ;
}
