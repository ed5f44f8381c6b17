/* Floating-point programs of Q12A that keep one float global, c, changed in place one
   operation at a time by a constant: STEP(op, k) is c = c op k. On the target c is the
   float itself; on the host it is the target's bytes of the value (FLOAT_BYTES: 3 for
   the 24-bit format, 4 for the 32-bit one), and each step goes through the host's model
   of the format (float24_model.h, float32_model.h), whose rounding of the constant and
   of the exact result is the target's. */
#ifdef _NQC_
#define FLOAT_C(init) float c = init
#define STEP(op, k) (c = c op k)
#else
#if FLOAT_BYTES == 3
#include "float24_model.h"
#else
#include "float32_model.h"
#endif
unsigned char c[FLOAT_BYTES];
static double c_init;
static int c_started;
static float c_value(void)
{
    unsigned long u = 0;
    float f;
    if (!c_started)
        return M(c_init);
    for (int i = FLOAT_BYTES - 1; i >= 0; i--)
        u = u << 8 | c[i];
    SETF(f, u << 8 * (4 - FLOAT_BYTES));
    return f;
}
static void c_set(float f)
{
    unsigned long u = BITS(f) >> 8 * (4 - FLOAT_BYTES);
    for (int i = 0; i < FLOAT_BYTES; i++, u >>= 8)
        c[i] = (unsigned char)u;
    c_started = 1;
}
#define FLOAT_C(init) static double c_init = init
#define STEP(op, k) c_set(M((double)c_value() op (double)M(k)))
#endif
