/* A cast between pointers to arrays of other lengths (int (*)[4] to int (*)[2]) gives
   the pointer the new row length: indexes, steps, differences and sizeof go by it. The
   cast was dropped as if the two types were the same, so that ((int (*)[2])m)[3][1]
   read m[3][1], beyond the array. */
/* dump: r_const:2 r_var:2 r_ptr:2 r_step:2 r_diff:2 r_size:1 r_arg:2 r_bytes:1 r_long:4 r_back:2 r_store:2 */
#ifdef __QELC__
typedef long i32;
#else
typedef int i32;
#endif
short m[3][4] = { {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12} };
unsigned char rows[4][6] = { "abcde", "fghij", "klmno", "pqrst" };
i32 longs[2][3] = { {1, 2, 3}, {0x10000L, 0x20000L, 0x30000L} };
short (*mat)[4];
short r_const, r_var, r_ptr, r_step, r_diff, r_arg, r_back, r_store;
unsigned char r_size, r_bytes;
i32 r_long;
volatile short vi = 3;

static short pair_sum(short (*q)[2], short n)
{
  short s = 0, i;
  for (i = 0; i < n; i++) s += q[i][0] * 10 + q[i][1];
  return s;
}

void main(void)
{
  short (*p)[2];
  unsigned char (*b)[4];
  i32 (*l)[2];
  mat = m;
  r_const = ((short (*)[2])m)[3][1];
  r_var = ((short (*)[2])mat)[vi][0];
  p = (short (*)[2])mat;
  r_ptr = p[vi + 1][1] + (*(p + 2))[0] * 100;
  p += vi;
  r_step = **p + p[1][1] * 100;
  r_diff = (short)(p - (short (*)[2])m) * 10 + (short)((short (*)[6])m + 1 - (short (*)[6])m);
  r_size = sizeof(*(short (*)[2])m) * 10 + sizeof(*(unsigned char (*)[5])rows);
  r_arg = pair_sum((short (*)[2])m, 6) - pair_sum((short (*)[2])(mat + 1), 2);
  b = (unsigned char (*)[4])rows;
  r_bytes = b[vi][1] ^ ((unsigned char (*)[3])rows[1])[vi][2];
  l = (i32 (*)[2])longs;
  r_long = l[1][1] + l[2][0] * 3;
  r_back = ((short (*)[4])p)[0][3];
  ((short (*)[3])m)[vi][2] = 99;
  r_store = m[2][3];
  for (;;) ;
}
