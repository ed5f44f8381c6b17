/* What the programs of stored values share. STORE_VALUES(T, A, E, N) makes the globals
   N_a, N_b, N_x (elements of type A, reached through E(), which the host's 3-byte
   elements need), N_y (a T), N_hits and N_run(i, j, v), which uses the value of stores
   at a variable index, through a pointer, in members of elements and of a pointer's
   target, as a call's argument, in a condition, as a returned value and in chains; the
   values stored are computed from v in T's arithmetic and converted by the store. The
   crun runner copies the headers beside a program. SAME() is E() for elements that are
   plain values. */
#define SAME(x) (x)
#define STORE_VALUES(T, A, E, N) \
  A N##_a[3], N##_b[3], N##_x[8]; \
  T N##_y, N##_v; \
  unsigned char N##_hits; \
  struct N##_rec { unsigned char c; A m; } N##_r[2], *N##_p = &N##_r[1]; \
  A *N##_q = &N##_b[2]; \
  void N##_take(T w) { N##_y = N##_y + w; } \
  T N##_give(unsigned char k) { return E(N##_a[k]) = N##_v; } \
  void N##_run(unsigned char i, unsigned char j, T v) \
  { \
    N##_v = v; \
    E(N##_x[0]) = E(N##_a[i]) = v; \
    E(N##_a[j]) = E(N##_b[i]) = N##_v; \
    N##_take(E(N##_a[i]) = N##_v + 1); \
    if ((E(N##_b[j]) = N##_v) != 0) \
      N##_hits++; \
    E(N##_x[1]) = N##_give(j) + 1; \
    E(N##_x[2]) = E(*N##_q) = N##_v - 1; \
    E(N##_x[3]) = E(N##_p->m) = v; \
    E(N##_x[4]) = E(N##_r[i & 1].m) = N##_v * 3; \
    E(N##_x[5]) = E(N##_a[i]) = E(N##_a[j]); \
    E(N##_x[6]) = E(N##_b[i]) = 0; \
    E(N##_x[7]) = E(N##_b[j]) = E(N##_a[i]) = E(N##_r[j & 1].m) = v + 2; \
  }
