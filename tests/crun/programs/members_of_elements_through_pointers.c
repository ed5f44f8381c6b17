/* A member of an element through a pointer at a variable index (p[k].m), read, stored
   and changed in place: bytes, words and longs, by an unsigned byte and by a word, through
   a one-byte pointer and through a two-byte one (an array in bank 2). */
/* dump: arr:12 brr:6 lrr:24 upper:12 y:2 d:1 l2:4 fy:2 */
#ifdef __QELC__
typedef unsigned int u16;
typedef unsigned long u32;
#else
typedef unsigned short u16;
typedef unsigned int u32;
#endif
struct m { u16 a; u16 m; } arr[3];
struct b { unsigned char a; unsigned char m; } brr[3];
struct l { u16 a, b; u32 m; } lrr[3];
bank2 struct m upper[3];
unsigned char k = 1, i;
u16 wk = 2, x = 0x1234, y, fy;
unsigned char c = 0x5A, d;
u32 l = 0x89ABCDEFUL, l2;
void members(struct m *p, struct b *q, struct l *r) {
  p[k].m = x;
  y = p[k].m;
  p[wk].m = x + 1;
  p[k].m += p[wk].m;
  q[k].m = c;
  d = q[k].m + q[wk].m;
  q[wk].m = d;
  r[k].m = l;
  l2 = r[k].m;
  r[wk].m = l2 ^ 0xFFFFUL;
  r[k].a = 7;
}
void far_members(struct m *p) {
  p[k].m = x;
  p[wk].a = x ^ 0xFF;
  fy = p[k].m + p[wk].a;
}
void main(void) {
  for (i = 0; i < 3; i++) { arr[i].a = i; brr[i].a = i; lrr[i].a = i; upper[i].a = i; }
  members(arr, brr, lrr);
  far_members(upper);
  far_members(arr);
  for (;;) ;
}
