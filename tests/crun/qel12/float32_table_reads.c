/* 32-bit floats read from constant tables on Q12A as the operands of a helper: an element
   at a computed index, a constant float named alone, and through a pointer to the tables.
   The values are exact in the format, so the host's float gives the same; the sum's
   bytes are the target's float (on the host, the high bytes of its float). */
/* qelc: --float=32 --double=32 */
/* dump: out:4 */
#ifdef _NQC_
#define SKIP 0
#else
#define SKIP (4 - 4)
#endif
union { float f; unsigned char b[4]; } u;
unsigned char out[4];
unsigned char i = 2, k;
const float fv[4] = { 2.5f, -2.5f, 1000.0f, -0.75f };
const float one = 7.25f;
const float *p = fv;
void main(void)
{
    u.f = fv[i] + one;
    u.f = u.f + p[i - 1];
    u.f = *p + u.f;
    for (k = 0; k != 4; k++)
        out[k] = u.b[k + SKIP];
    for (;;) ;
}
