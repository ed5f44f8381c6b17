/* Hands callbacks to a module compiled on its own and calls the functions that it hands
   out. */
typedef int (*op_t)(int, int);
extern const op_t lib_ops[2];
void lib_register(op_t f);
int lib_run(int a, int b);
void lib_slot(unsigned char i, op_t f, int k);
int lib_slots(int v);
op_t lib_get(unsigned char i);
static int add(int a, int b) { return a + b; }
int xr(int a, int b) { return a ^ b; }
int r1, r2, r3, r4, r5, r6;
volatile unsigned char k = 1;
void main(void)
{
	r1 = lib_run(3, 4);
	lib_register(add);
	r2 = lib_run(30, 12);
	lib_register(lib_get(k));
	r3 = lib_run(-6, 7);
	r4 = lib_ops[0](100, 1) + lib_ops[k](3, 5);
	lib_slot(0, xr, 0x55);
	lib_slot(1, lib_ops[0], 9);
	r5 = lib_slots(0x0F);
	lib_register(xr);
	r6 = lib_run(0x70, 0x07);
	for (;;)
		;
}
