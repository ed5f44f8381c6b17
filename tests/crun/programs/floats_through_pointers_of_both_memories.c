/* 24-bit floats read through pointers that may point into a constant table or into data
   memory, as the operands of a helper: a pointer variable given either, and a number
   that may hold a table's address made a pointer to plain data. The values are exact in
   the format, so the host's float gives the same; the bytes are the target's float (on
   the host, the high bytes of its float). */
/* qelc: --float=24 */
/* dump: out:3 */
#ifdef __QELC__
typedef unsigned int PN;
#define SKIP 0
#else
typedef unsigned long PN;
#define SKIP (4 - 3)
#endif
union { float f; unsigned char b[4]; } u;
unsigned char out[3], sel, k;
const float tf[] = { 1.5f, -2.5f, 1000.0f };
float g = 0.25f;
const float *fp;
PN w;

void main(void) {
  fp = sel ? (const float *)&g : &tf[1];
  w = sel ? (PN)&g : (PN)&tf[2];
  u.f = *fp + *(float *)w;
  for (k = 0; k != 3; k++) out[k] = u.b[k + SKIP];
  for (;;) ;
}
