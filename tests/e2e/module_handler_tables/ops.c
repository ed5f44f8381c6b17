/* A module that defines tables of function pointers, in RAM and in program memory. */
typedef int (*op_t)(int, int);
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
int xr(int a, int b) { return a ^ b; }
op_t handlers[2] = { sub, mul };
const op_t fixed_ops[3] = { mul, xr, sub };
