/* dump: r_add:2 r_sub:2 r_mul:2 r_xor:2 total:2 picked:1 */
/* A table of operations indexed at run time, called with both call forms. */
int op_add(int a, int b) { return a + b; }
int op_sub(int a, int b) { return a - b; }
int op_mul(int a, int b) { return a * b; }
int op_xor(int a, int b) { return a ^ b; }

int (*ops[4])(int, int);
int r_add, r_sub, r_mul, r_xor, total;
unsigned char picked;

void main(void) {
  unsigned char i;
  ops[0] = op_add;
  ops[1] = op_sub;
  ops[2] = op_mul;
  ops[3] = op_xor;
  r_add = ops[0](1000, 234);
  r_sub = (*ops[1])(-5, 300);
  r_mul = ops[2](-17, 41);
  r_xor = (*ops[3])(0x1234, 0x0ff0);
  total = 0;
  for (i = 0; i < 4; i++) total += ops[i](total + i, 7);
  picked = 0;
  for (i = 0; i < 4; i++)
    if (ops[i] == op_mul) picked = i;
  for (;;) ;
}
