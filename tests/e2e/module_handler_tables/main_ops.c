/* Calls through tables of function pointers that another module defines, by an index
   known at run time and by a constant one. */
typedef int (*op_t)(int, int);
extern op_t handlers[2];
extern const op_t fixed_ops[3];
int xr(int a, int b);
int r1, r2, r3, r4;
volatile unsigned char k = 1;
void main(void)
{
	r1 = handlers[k](6, 7);
	r2 = handlers[k - 1](6, 7);
	r3 = fixed_ops[1](0x70, 0x0F) + fixed_ops[k + 1](50, 8);
	handlers[0] = xr;
	r4 = handlers[0](0x55, 0x0F) + fixed_ops[0](-3, 4);
	for (;;)
		;
}
