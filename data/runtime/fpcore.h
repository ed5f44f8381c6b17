/* The shared core of the floating-point helpers. Both formats are handled as 32-bit IEEE
   single patterns: a 24-bit value is the upper three bytes of one, so it enters with a
   zero low byte and leaves rounded to 16 significant bits (FP_PREC24) instead of 24
   (FP_PREC32). Rounding is to nearest, ties to even; subnormals, infinities and NaNs are
   kept as the format has them. */
#define FP_PREC32 24
#define FP_PREC24 16
#define FP_SIGN 0x80000000UL
#define FP_INF 0x7F800000UL
#define FP_QNAN 0x7FC00000UL
/* byte i of a long variable, lowest first: a test or change of one byte costs a few
   instructions where the same on the whole long works on all four */
#define FP_BYTE(x, i) (((unsigned char *)&(x))[i])
/* the biased exponent of a pattern whose sign bit is clear */
#define FP_EXP(x) ((unsigned char)(FP_BYTE(x, 3) << 1) | (FP_BYTE(x, 2) >> 7))
/* the signs of a and b apart (sa, sb: 0x80 or 0), a and b left as the magnitudes, and
   their biased exponents: done in place, so that the frame holds no other long */
#define FP_SPLIT(a, b, sa, sb, ea, eb) \
    do {                               \
        sa = FP_BYTE(a, 3) & 0x80;     \
        sb = FP_BYTE(b, 3) & 0x80;     \
        FP_BYTE(a, 3) &= 0x7F;         \
        FP_BYTE(b, 3) &= 0x7F;         \
        ea = FP_EXP(a);                \
        eb = FP_EXP(b);                \
    } while (0)

/* a NaN operand (a first), made quiet, is the result with its own sign: it goes to the
   caller's label signed_a in a, its sign in sa */
#define FP_NAN_RESULT(a, b, sa, sb, ea, eb) \
    do {                                    \
        if (ea == 255 && a != FP_INF) {     \
            FP_BYTE(a, 2) |= 0x40;          \
            goto signed_a;                  \
        }                                   \
        if (eb == 255 && b != FP_INF) {     \
            FP_BYTE(b, 2) |= 0x40;          \
            a = b;                          \
            sa = sb;                        \
            goto signed_a;                  \
        }                                   \
    } while (0)

/* a and b (magnitudes) as significands shifted up by shift, their hidden bit (hidden, in
   the top byte) set unless the exponent is 0, which then counts as 1 (subnormals) */
#define FP_SIGNIFICANDS(a, b, ea, eb, shift, hidden) \
    do {                                             \
        a <<= shift;                                 \
        b <<= shift;                                 \
        FP_BYTE(a, 3) &= (hidden) - 1;               \
        FP_BYTE(b, 3) &= (hidden) - 1;               \
        if (ea) FP_BYTE(a, 3) |= (hidden); else ea = 1; \
        if (eb) FP_BYTE(b, 3) |= (hidden); else eb = 1; \
    } while (0)

/* value = m * 2^(e - 158), rounded to prec significant bits; sticky: bits below m are not
   all zero. */
unsigned long __fppack(unsigned char neg, int e, unsigned long m, unsigned char sticky, unsigned char prec);
unsigned long __fpadd(unsigned long a, unsigned long b, unsigned char prec);
unsigned long __fpmul(unsigned long a, unsigned long b, unsigned char prec);
unsigned long __fpdiv(unsigned long a, unsigned long b, unsigned char prec);
/* 1: a < b, 2: a == b, 3: a > b, 0: either is a NaN */
unsigned char __fpcmp(unsigned long a, unsigned long b);
/* truncated toward zero; a NaN gives 0, a value out of range 0x80000000 */
unsigned long __fptol(unsigned long a);
unsigned long __fpround24(unsigned long a);
