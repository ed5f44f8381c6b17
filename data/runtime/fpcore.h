/* The shared core of the floating-point helpers. Both formats are handled as 32-bit IEEE
   single patterns: a 24-bit value is the upper three bytes of one, so it enters with a
   zero low byte and leaves rounded to 16 significant bits instead of 24. Rounding is to
   nearest, ties to even; subnormals, infinities and NaNs are kept as the format has them.
   On the smallest chips a helper's frame is stacked on its caller's, so the helpers keep
   their state in bytes: the result's sign, its sticky bit and the precision travel
   together in one flags byte, and longs are tested and changed a byte at a time where the
   whole long would need temporaries of its own. */
#define FP_SIGN 0x80000000UL
#define FP_INF 0x7F800000UL
#define FP_QNAN 0x7FC00000UL
/* the flags byte: the result's sign (as the top bit of the pattern), the bits below the
   significand are not all zero, and the result keeps 16 significant bits (the 24-bit
   format) rather than 24 */
#define FP_NEG 0x80
#define FP_STICKY 0x01
#define FP_PREC24 0x02
#define FP_PREC32 0x00
/* byte i of a long variable, lowest first: a test or change of one byte costs a few
   instructions where the same on the whole long works on all four */
#define FP_BYTE(x, i) (((unsigned char *)&(x))[i])
/* e = the biased exponent of the pattern x (its sign shifts out) */
#define FP_EXP(x, e)                         \
    do {                                     \
        e = FP_BYTE(x, 3) << 1;              \
        if (FP_BYTE(x, 2) & 0x80)            \
            e |= 1;                          \
    } while (0)
/* the fraction bits of a pattern are not all zero */
#define FP_FRACTION(x) ((FP_BYTE(x, 2) & 0x7F) || FP_BYTE(x, 1) || FP_BYTE(x, 0))
/* the exponents of a and b; a NaN operand (a first), made quiet, is the result with its
   own sign: it goes to the caller's label signed_a in a, which adds no sign while the
   flags hold none */
#define FP_NAN_RESULT(a, b, ea, eb)             \
    do {                                        \
        FP_EXP(a, ea);                          \
        FP_EXP(b, eb);                          \
        if (ea == 255 && FP_FRACTION(a)) {      \
            FP_BYTE(a, 2) |= 0x40;              \
            goto signed_a;                      \
        }                                       \
        if (eb == 255 && FP_FRACTION(b)) {      \
            FP_BYTE(b, 2) |= 0x40;              \
            a = b;                              \
            goto signed_a;                      \
        }                                       \
    } while (0)
/* a and b made magnitudes: their sign bits cleared */
#define FP_MAGNITUDES(a, b)     \
    do {                        \
        FP_BYTE(a, 3) &= 0x7F;  \
        FP_BYTE(b, 3) &= 0x7F;  \
    } while (0)
/* the sign of a product or quotient of a and b joins flags, and a and b become the
   magnitudes */
#define FP_SIGN_APART(a, b, flags)                 \
    do {                                           \
        if ((FP_BYTE(a, 3) ^ FP_BYTE(b, 3)) & 0x80) \
            flags |= FP_NEG;                       \
        FP_MAGNITUDES(a, b);                       \
    } while (0)

/* a and b (magnitudes) as significands shifted up by shift in one loop (counted in the
   byte count), their hidden bit (hidden, in the top byte) set unless the exponent is 0,
   which then counts as 1 (subnormals) */
#define FP_SIGNIFICANDS(a, b, ea, eb, count, shift, hidden) \
    do {                                                    \
        for (count = shift; count != 0; count--) {          \
            a <<= 1;                                        \
            b <<= 1;                                        \
        }                                                   \
        FP_BYTE(a, 3) &= (hidden) - 1;                      \
        FP_BYTE(b, 3) &= (hidden) - 1;                      \
        if (ea) FP_BYTE(a, 3) |= (hidden); else ea = 1;     \
        if (eb) FP_BYTE(b, 3) |= (hidden); else eb = 1;     \
    } while (0)

/* value = m * 2^(e - 158), rounded to the precision of flags, with the sign of flags;
   FP_STICKY in flags: bits below m are not all zero. */
unsigned long __fppack(unsigned long m, int e, unsigned char flags);
/* flags: FP_PREC24 or FP_PREC32 */
unsigned long __fpadd(unsigned long a, unsigned long b, unsigned char flags);
unsigned long __fpmul(unsigned long a, unsigned long b, unsigned char flags);
unsigned long __fpdiv(unsigned long a, unsigned long b, unsigned char flags);
/* 1: a < b, 2: a == b, 3: a > b, 0: either is a NaN */
unsigned char __fpcmp(unsigned long a, unsigned long b);
/* truncated toward zero; a NaN gives 0, a value out of range 0x80000000 */
unsigned long __fptol(unsigned long a);
unsigned long __fpround24(unsigned long a);
