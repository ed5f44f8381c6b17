/* The floating-point programs of Q12A with operands and results in globals of their own:
   FLOAT_VAR(name, init) is a float global, INIT(name) gives it its initial value on the
   host (on the target the start-up code does), OP(r, x, op, y) is r = x op y, REL(x, op,
   y) the relation x op y, TO_LONG(x) (long)x and FROM_LONG(r, l) r = l. On the target a
   float is the float itself; on the host it is the target's bytes of the value
   (FLOAT_BYTES: 3 for the 24-bit format, 4 for the 32-bit one), and each result goes
   through the host's model of the format (float24_model.h, float32_model.h), whose
   rounding of an exact result is the target's. */
#ifdef _NQC_
#define FLOAT_VAR(name, init) float name = init
#define INIT(name)
#define OP(r, x, op, y) (r = x op y)
#define REL(x, op, y) (x op y)
#define TO_LONG(x) ((long)x)
#define FROM_LONG(r, l) (r = l)
#else
#if FLOAT_BYTES == 3
#include "float24_model.h"
#else
#include "float32_model.h"
#endif
static float f_get(const unsigned char *p)
{
    unsigned long u = 0;
    float f;
    for (int i = FLOAT_BYTES - 1; i >= 0; i--)
        u = u << 8 | p[i];
    SETF(f, u << 8 * (4 - FLOAT_BYTES));
    return f;
}
static void f_set(unsigned char *p, float f)
{
    unsigned long u = BITS(f) >> 8 * (4 - FLOAT_BYTES);
    for (int i = 0; i < FLOAT_BYTES; i++, u >>= 8)
        p[i] = (unsigned char)u;
}
#define FLOAT_VAR(name, init) unsigned char name[FLOAT_BYTES]; static const double name##_init = init
#define INIT(name) f_set(name, M(name##_init))
#define OP(r, x, op, y) f_set(r, M((double)f_get(x) op (double)f_get(y)))
#define REL(x, op, y) (f_get(x) op f_get(y))
#define TO_LONG(x) ((long)f_get(x))
#define FROM_LONG(r, l) f_set(r, M((double)(l)))
#endif
