/* The names that csmith's programs call, for a target whose int is 16 bits and long 32.
 * Every checked value is folded into a CRC-32 computed bit by bit (no table: the small
 * chips have little RAM); the program ends by storing it in "result" and jumping to
 * itself, where the simulator stops. Built with DT_HOST, the program hands the value to
 * the host harness instead.
 *
 * The safe operations give the first operand wherever C leaves the operation undefined
 * at these widths: shifts by the width of the promoted type or more, signed overflow,
 * division by zero. An 8-bit operand is promoted to a 16-bit int before it is shifted or
 * multiplied, so its limits are those of int. */
#ifndef DT_RUNTIME_H
#define DT_RUNTIME_H

/* The fixed-width names are built from the basic types at the target's widths. Because int16_t is
   int, the shift helpers for 8- and 16-bit operands below accept counts up to 15. */
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;

/* The minimums are written as an expression so that they keep the type of their width: with a
   16-bit int, the constant 32768 is a long, so -32768 would be a long. */
#define INT8_MIN (-128)
#define INT8_MAX 127
#define UINT8_MAX 255
#define INT16_MIN (-32767 - 1)
#define INT16_MAX 32767
#define UINT16_MAX 65535U
#define INT32_MIN (-2147483647L - 1)
#define INT32_MAX 2147483647L
#define UINT32_MAX 4294967295UL

/* Being volatile, the final store of the checksum is kept even though the program never reads it
   again. */
volatile unsigned long result;
/* The running checksum starts with all bits set and is shared by every fold of the run, so values
   must be folded in the same order on every build for results to match. */
static uint32_t crc32_context = 0xFFFFFFFFUL;

/* The value is XORed into the context whole, and then 32 one-bit steps follow. One call therefore
   takes all four bytes, low bit first, and a byte argument still costs 32 steps, its upper 24 bits
   being zero. */
static void dt_fold(uint32_t v)
{
    int i;
    crc32_context ^= v;
    for (i = 0; i < 32; i++) {
        if (crc32_context & 1)
            crc32_context = (crc32_context >> 1) ^ 0xEDB88320UL;
        else
            crc32_context >>= 1;
    }
}

/* Each byte is folded on its own, so nbytes bytes cost nbytes times 32 steps. The uint8_t cast
   stops a negative plain char from sign-extending: 0xFF folds as 0x000000FF, not 0xFFFFFFFF. */
static void transparent_crc_bytes(char *ptr, int nbytes, char *vname, int flag)
{
    int i;
    for (i = 0; i < nbytes; i++)
        dt_fold((uint8_t)ptr[i]);
}

/* The value is converted to uint32_t before folding, so a signed -1 of any width folds as
   0xFFFFFFFF. */
#define transparent_crc(value, vname, flag) dt_fold((uint32_t)(value))
#define crc32_gentab()
#define platform_main_begin()
#ifdef DT_HOST
void dt_host_end(uint32_t value);
/* On the host, the checksum goes to dt_host_end, which prints it and exits, so this never returns. */
#define platform_main_end(crc, flag) dt_host_end(crc)
#else
/* The do/while(0) lets the macro stand as one statement after an if. The endless loop after the
   store is where the run ends. */
#define platform_main_end(crc, flag) do { result = (crc); for (;;) ; } while (0)
#endif

/* In C, -si is computed in int, where -(-128) = 128 fits. Only the narrowing back to int8_t can be
   out of range, so no check is made. */
static int8_t safe_unary_minus_func_int8_t_s(int8_t si)
{
    return -si;
}

/* The 8-bit add, sub and mul helpers work in int, whose range holds every result: -128 * -128 =
   16384 at most. Only the narrowing changes the value. */
static int8_t safe_add_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    return si1 + si2;
}

static int8_t safe_sub_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    return si1 - si2;
}

static int8_t safe_mul_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    return si1 * si2;
}

static int8_t safe_mod_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    /* A zero divisor, or -128 % -1, returns si1; for example, -128 % -1 gives -128, not 0. */
    return si2 == 0 || (si1 == INT8_MIN && si2 == -1) ? si1 : si1 % si2;
}

static int8_t safe_div_func_int8_t_s_s(int8_t si1, int8_t si2)
{
    return si2 == 0 || (si1 == INT8_MIN && si2 == -1) ? si1 : si1 / si2;
}

static int8_t safe_lshift_func_int8_t_s_s(int8_t left, int right)
{
    /* Negative operands, and counts that are negative or 16 and over, return left. So does a shift
       that would pass 127: for left 40 and right 2, 127 >> 2 = 31 and 40 > 31, so 40 is returned.
       From right 7 upward, only 0 is shifted. */
    return left < 0 || right < 0 || right >= 16 || left > (INT8_MAX >> right) ? left : left << right;
}

static int8_t safe_rshift_func_int8_t_s_s(int8_t left, int right)
{
    /* A negative left is never shifted right. */
    return left < 0 || right < 0 || right >= 16 ? left : left >> right;
}

static int8_t safe_lshift_func_int8_t_s_u(int8_t left, unsigned int right)
{
    return left < 0 || right >= 16 || left > (INT8_MAX >> right) ? left : left << right;
}

static int8_t safe_rshift_func_int8_t_s_u(int8_t left, unsigned int right)
{
    return left < 0 || right >= 16 ? left : left >> right;
}

static uint8_t safe_unary_minus_func_uint8_t_u(uint8_t ui)
{
    /* The value is negated as unsigned int and then narrowed: 1 becomes 65535, then 255. */
    return -(unsigned int)ui;
}

static uint8_t safe_add_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    return (unsigned int)ui1 + ui2;
}

static uint8_t safe_sub_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    return (unsigned int)ui1 - ui2;
}

static uint8_t safe_mul_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    /* The cast matters: 255 * 255 = 65025 would overflow a 16-bit signed int, while unsigned int
       wraps. */
    return (unsigned int)ui1 * ui2;
}

static uint8_t safe_mod_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 % ui2;
}

static uint8_t safe_div_func_uint8_t_u_u(uint8_t ui1, uint8_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 / ui2;
}

static uint8_t safe_lshift_func_uint8_t_u_s(uint8_t left, int right)
{
    /* Counts are limited by the promoted 16-bit width, not by 8. The result is then cut to 8 bits:
       0x81 << 1 = 0x102 gives 0x02. */
    return right < 0 || right >= 16 ? left : (unsigned int)left << right;
}

static uint8_t safe_rshift_func_uint8_t_u_s(uint8_t left, int right)
{
    return right < 0 || right >= 16 ? left : left >> right;
}

static uint8_t safe_lshift_func_uint8_t_u_u(uint8_t left, unsigned int right)
{
    return right >= 16 ? left : (unsigned int)left << right;
}

static uint8_t safe_rshift_func_uint8_t_u_u(uint8_t left, unsigned int right)
{
    return right >= 16 ? left : left >> right;
}

static int16_t safe_unary_minus_func_int16_t_s(int16_t si)
{
    /* -32768 has no positive counterpart in 16 bits, so it is returned unchanged. */
    return si == INT16_MIN ? si : -si;
}

static int16_t safe_add_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The limit is subtracted only on the side where it cannot overflow. For 30000 + 5000, 32767 -
       5000 = 27767, and 30000 > 27767, so 30000 is returned. */
    return (si2 > 0 && si1 > INT16_MAX - si2) || (si2 < 0 && si1 < INT16_MIN - si2) ? si1 : si1 + si2;
}

static int16_t safe_sub_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    return (si2 < 0 && si1 > INT16_MAX + si2) || (si2 > 0 && si1 < INT16_MIN + si2) ? si1 : si1 - si2;
}

static int16_t safe_mul_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    /* The four cases cover the sign pairs, and each divides a limit by an operand that its own
       guard has already made nonzero. For 200 * 200, 32767 / 200 = 163 and 200 > 163, so the
       result is 200. */
    return (si1 > 0 && si2 > 0 && si1 > INT16_MAX / si2) || (si1 > 0 && si2 <= 0 && si2 < INT16_MIN / si1) || (si1 <= 0 && si2 > 0 && si1 < INT16_MIN / si2) || (si1 < 0 && si2 < 0 && si2 < INT16_MAX / si1) ? si1 : si1 * si2;
}

static int16_t safe_mod_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    return si2 == 0 || (si1 == INT16_MIN && si2 == -1) ? si1 : si1 % si2;
}

static int16_t safe_div_func_int16_t_s_s(int16_t si1, int16_t si2)
{
    return si2 == 0 || (si1 == INT16_MIN && si2 == -1) ? si1 : si1 / si2;
}

static int16_t safe_lshift_func_int16_t_s_s(int16_t left, int right)
{
    /* Here 16 is the width of int16_t itself. */
    return left < 0 || right < 0 || right >= 16 || left > (INT16_MAX >> right) ? left : left << right;
}

static int16_t safe_rshift_func_int16_t_s_s(int16_t left, int right)
{
    return left < 0 || right < 0 || right >= 16 ? left : left >> right;
}

static int16_t safe_lshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    return left < 0 || right >= 16 || left > (INT16_MAX >> right) ? left : left << right;
}

static int16_t safe_rshift_func_int16_t_s_u(int16_t left, unsigned int right)
{
    return left < 0 || right >= 16 ? left : left >> right;
}

static uint16_t safe_unary_minus_func_uint16_t_u(uint16_t ui)
{
    return -(unsigned int)ui;
}

static uint16_t safe_add_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    return (unsigned int)ui1 + ui2;
}

static uint16_t safe_sub_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    return (unsigned int)ui1 - ui2;
}

static uint16_t safe_mul_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    /* Unsigned int is 16 bits here, so the product wraps: 300 * 300 = 90000 becomes 24464. */
    return (unsigned int)ui1 * ui2;
}

static uint16_t safe_mod_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 % ui2;
}

static uint16_t safe_div_func_uint16_t_u_u(uint16_t ui1, uint16_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 / ui2;
}

static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t left, int right)
{
    return right < 0 || right >= 16 ? left : (unsigned int)left << right;
}

static uint16_t safe_rshift_func_uint16_t_u_s(uint16_t left, int right)
{
    return right < 0 || right >= 16 ? left : left >> right;
}

static uint16_t safe_lshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    return right >= 16 ? left : (unsigned int)left << right;
}

static uint16_t safe_rshift_func_uint16_t_u_u(uint16_t left, unsigned int right)
{
    return right >= 16 ? left : left >> right;
}

static int32_t safe_unary_minus_func_int32_t_s(int32_t si)
{
    /* The same pattern as the 16-bit helpers, with long limits and a width of 32. */
    return si == INT32_MIN ? si : -si;
}

static int32_t safe_add_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    return (si2 > 0 && si1 > INT32_MAX - si2) || (si2 < 0 && si1 < INT32_MIN - si2) ? si1 : si1 + si2;
}

static int32_t safe_sub_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    return (si2 < 0 && si1 > INT32_MAX + si2) || (si2 > 0 && si1 < INT32_MIN + si2) ? si1 : si1 - si2;
}

static int32_t safe_mul_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    /* For 70000 * 70000, 2147483647 / 70000 = 30678 is less than 70000, so 70000 is returned. */
    return (si1 > 0 && si2 > 0 && si1 > INT32_MAX / si2) || (si1 > 0 && si2 <= 0 && si2 < INT32_MIN / si1) || (si1 <= 0 && si2 > 0 && si1 < INT32_MIN / si2) || (si1 < 0 && si2 < 0 && si2 < INT32_MAX / si1) ? si1 : si1 * si2;
}

static int32_t safe_mod_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    return si2 == 0 || (si1 == INT32_MIN && si2 == -1) ? si1 : si1 % si2;
}

static int32_t safe_div_func_int32_t_s_s(int32_t si1, int32_t si2)
{
    return si2 == 0 || (si1 == INT32_MIN && si2 == -1) ? si1 : si1 / si2;
}

static int32_t safe_lshift_func_int32_t_s_s(int32_t left, int right)
{
    /* Counts from 32 up return left, matching the 32-bit width of long. */
    return left < 0 || right < 0 || right >= 32 || left > (INT32_MAX >> right) ? left : left << right;
}

static int32_t safe_rshift_func_int32_t_s_s(int32_t left, int right)
{
    return left < 0 || right < 0 || right >= 32 ? left : left >> right;
}

static int32_t safe_lshift_func_int32_t_s_u(int32_t left, unsigned int right)
{
    return left < 0 || right >= 32 || left > (INT32_MAX >> right) ? left : left << right;
}

static int32_t safe_rshift_func_int32_t_s_u(int32_t left, unsigned int right)
{
    return left < 0 || right >= 32 ? left : left >> right;
}

static uint32_t safe_unary_minus_func_uint32_t_u(uint32_t ui)
{
    /* The arithmetic is done in unsigned long, which wraps at 32 bits: 1 becomes 4294967295. */
    return -(unsigned long)ui;
}

static uint32_t safe_add_func_uint32_t_u_u(uint32_t ui1, uint32_t ui2)
{
    return (unsigned long)ui1 + ui2;
}

static uint32_t safe_sub_func_uint32_t_u_u(uint32_t ui1, uint32_t ui2)
{
    return (unsigned long)ui1 - ui2;
}

static uint32_t safe_mul_func_uint32_t_u_u(uint32_t ui1, uint32_t ui2)
{
    return (unsigned long)ui1 * ui2;
}

static uint32_t safe_mod_func_uint32_t_u_u(uint32_t ui1, uint32_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 % ui2;
}

static uint32_t safe_div_func_uint32_t_u_u(uint32_t ui1, uint32_t ui2)
{
    return ui2 == 0 ? ui1 : ui1 / ui2;
}

static uint32_t safe_lshift_func_uint32_t_u_s(uint32_t left, int right)
{
    /* Counts up to 31 are shifted in unsigned long, and any bits above 32 are lost. */
    return right < 0 || right >= 32 ? left : (unsigned long)left << right;
}

static uint32_t safe_rshift_func_uint32_t_u_s(uint32_t left, int right)
{
    return right < 0 || right >= 32 ? left : left >> right;
}

static uint32_t safe_lshift_func_uint32_t_u_u(uint32_t left, unsigned int right)
{
    return right >= 32 ? left : (unsigned long)left << right;
}

static uint32_t safe_rshift_func_uint32_t_u_u(uint32_t left, unsigned int right)
{
    return right >= 32 ? left : left >> right;
}

#endif
