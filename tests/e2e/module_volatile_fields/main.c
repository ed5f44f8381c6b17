/* Defines the volatile bit-field structures that fields.c changes, runs fields_step seven times,
   then reads the fields and the running count. */
struct S2 {
	signed f0 : 1;
	signed f1 : 10;
	unsigned f2 : 3;
};
volatile struct S2 g_one;
volatile struct S2 g_two[2] = {{0, 100, 5}, {-1, -100, 2}};
volatile long g_count;
int fields_step(unsigned char v);
int r1, r2;
long r3;
void main(void)
{
	unsigned char i;
	for (i = 0; i < 7; i++)
		r1 += fields_step(i * 37);
	r2 = g_two[0].f1 + g_two[1].f2 + g_one.f1;
	r3 = g_count;
	for (;;)
		;
}
