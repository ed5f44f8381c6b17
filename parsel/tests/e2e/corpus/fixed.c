/* Fixed-point maths: Q8.8 and Q16.16 arithmetic with saturation, an integer square
   root, a sine table with interpolation and a PID controller. */
#include "common.h"

/* Provides signed fixed-point arithmetic in which a q8_8 holds a value times 256 and a q16_16 a
   value times 65536, with q8_8 results clamped to 16 bits. It adds an integer square root, a
   table-based sine over a 0..255 angle and a PID controller built on q8_mul. The pid record
   carries the gains, the clamped integral and the last error from one pid_step call to the next,
   so pid_init must run first. main runs twenty control steps and returns 0 when spot checks of
   isqrt32, sine and q8_div hold. */
typedef int16_t q8_8;
typedef int32_t q16_16;

#define Q8_ONE 256
#define Q16_ONE 65536L
#define TO_Q8(x) ((q8_8)((x) * Q8_ONE))

static q8_8 saturate16(int32_t v)
{
    if (v > 32767)
        return 32767;
    if (v < -32768L)
        return (q8_8)-32768L;
    return (q8_8)v;
}

q8_8 q8_mul(q8_8 a, q8_8 b)
{
    int32_t product = (int32_t)a * b;
    /* Half a unit, with the product's sign, is added before the shift so the result rounds to
       nearest: 1.5 times 1.5 is 384 times 384 = 147456, plus 128, shifted right by 8, giving 576,
       which is 2.25. */
    product += product < 0 ? -(Q8_ONE / 2) : Q8_ONE / 2;
    return saturate16(product >> 8);
}

q8_8 q8_div(q8_8 a, q8_8 b)
{
    /* Division by zero saturates toward the sign of a; an a of 0 gives the positive limit. */
    if (b == 0)
        return a < 0 ? (q8_8)-32768L : 32767;
    /* Shifting a up by 8 keeps the quotient in Q8.8: 256 << 8 divided by 512 is 128, which is 0.5. */
    return saturate16(((int32_t)a << 8) / b);
}

q16_16 q16_mul(q16_16 a, q16_16 b)
{
    /* Splits each operand into a signed integer half and an unsigned fraction half and sums the
       four partial products, each already scaled back by 2^16, so no 64-bit product is needed. */
    int32_t ah = a >> 16, bh = b >> 16;
    uint32_t al = (uint32_t)a & 0xFFFF, bl = (uint32_t)b & 0xFFFF;
    return (ah * bh << 16) + ah * (int32_t)bl + (int32_t)al * bh + (int32_t)((al * bl) >> 16);
}

uint16_t isqrt32(uint32_t n)
{
    uint32_t root = 0, mask = 1UL << 30;
    /* Starts from the largest power of four that is not above n; the loop then yields the floor of
       the root, 1000 for 1000000. */
    while (mask > n)
        mask >>= 2;
    while (mask) {
        if (n >= root + mask) {
            n -= root + mask;
            root = (root >> 1) + mask;
        } else {
            root >>= 1;
        }
        mask >>= 2;
    }
    return (uint16_t)root;
}

/* sin over a quarter wave in 16 steps, Q1.15 */
static const int16_t quarter_sine[17] = {
    0, 3212, 6393, 9512, 12539, 15446, 18204, 20787, 23170,
    25329, 27245, 28898, 30273, 31356, 32137, 32609, 32767,
};

/* angle: 0..255 for a full turn */
int16_t sine(uint8_t angle)
{
    /* The top two bits pick the quadrant and the low six bits the position inside it, which is
       split into a table step 0..15 and a quarter-step fraction 0..3. */
    uint8_t quadrant = angle >> 6, index = angle & 0x3F;
    uint8_t step = index >> 2, fraction = index & 3;
    int16_t a, b, value;
    /* Odd quadrants read the table backwards from entry 16 - step toward the entry below; at angle
       64 that is entry 16 with fraction 0, giving 32767. */
    if (quadrant & 1) {
        step = 16 - step;
        a = quarter_sine[step];
        b = step ? quarter_sine[step - 1] : a;
    } else {
        a = quarter_sine[step];
        b = quarter_sine[step + 1];
    }
    value = a + (int16_t)(((int32_t)(b - a) * fraction) >> 2);
    return quadrant & 2 ? -value : value;
}

typedef struct {
    q8_8 kp, ki, kd;
    int32_t integral;
    q8_8 last_error;
    q8_8 out_min, out_max;
} pid;

void pid_init(pid *p, q8_8 kp, q8_8 ki, q8_8 kd)
{
    p->kp = kp;
    p->ki = ki;
    p->kd = kd;
    p->integral = 0;
    p->last_error = 0;
    p->out_min = TO_Q8(-100);
    p->out_max = TO_Q8(100);
}

q8_8 pid_step(pid *p, q8_8 setpoint, q8_8 measured)
{
    q8_8 error = setpoint - measured;
    int32_t output;
    /* The integral is a raw sum of Q8.8 errors clamped to plus or minus 8000, which bounds the
       integral term. */
    p->integral += error;
    if (p->integral > 8000)
        p->integral = 8000;
    else if (p->integral < -8000)
        p->integral = -8000;
    /* The derivative term uses the change in error since the last call, and the sum is clamped to
       out_min..out_max, which is plus or minus 100.0 after pid_init. */
    output = (int32_t)q8_mul(p->kp, error) + q8_mul(p->ki, saturate16(p->integral)) +
             q8_mul(p->kd, error - p->last_error);
    p->last_error = error;
    return (q8_8)MAX(MIN(output, p->out_max), p->out_min);
}

pid motor;

int main(void)
{
    q8_8 speed = 0;
    uint8_t i;
    pid_init(&motor, TO_Q8(2), TO_Q8(1) / 4, TO_Q8(1) / 8);
    for (i = 0; i < 20; i++)
        speed += pid_step(&motor, TO_Q8(50), speed) / 4;
    return isqrt32(1000000UL) == 1000 && sine(64) == 32767 && q8_div(TO_Q8(1), TO_Q8(2)) == 128 ? 0 : 1;
}
