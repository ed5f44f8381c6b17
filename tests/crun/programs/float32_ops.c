/* 32-bit floating values: globals, locals, parameters, returns, constants, every operator
   and compound assignment, and the comparisons. */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=40000000 */
/* dump: r_add:4 r_sub:4 r_mul:4 r_div:4 r_neg:4 r_call:4 r_acc:4 r_cmp:2 r_zero:4 */
float a = 1.5f, b = -2.25f;
float r_add, r_sub, r_mul, r_div, r_neg, r_call, r_acc, r_zero;
unsigned int r_cmp;

float scale(float x, float k)
{
    float t = x * k;
    return t + 0.125f;
}

void operations(void)
{
    float x;
    r_add = a + b;
    r_sub = a - b;
    r_mul = a * b;
    r_div = a / b;
    r_neg = -a;
    r_call = scale(a, b) + scale(b, 3.0f);
    x = 10.0f;
    x += a;
    x -= b;
    x *= b;
    x /= 3.0f;
    r_acc = x;
    r_zero = a - a;
}

void comparisons(void)
{
    r_cmp = 0;
    if (a < b) r_cmp |= 1;
    if (a <= b) r_cmp |= 2;
    if (a > b) r_cmp |= 4;
    if (a >= b) r_cmp |= 8;
    if (a == b) r_cmp |= 16;
    if (a != b) r_cmp |= 32;
    if (a == 1.5f) r_cmp |= 64;
    if (b < 0.0f) r_cmp |= 128;
    if (a >= 1.5f) r_cmp |= 256;
}

void main(void)
{
    operations();
    comparisons();
    for (;;) ;
}
