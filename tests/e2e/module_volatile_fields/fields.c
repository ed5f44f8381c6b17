/* Bit-fields of volatile structures that the main module defines, stored, changed and
   read here, and such structures named for nothing on the left of a comma. */
struct S2 {
	signed f0 : 1;
	signed f1 : 10;
	unsigned f2 : 3;
};
extern volatile struct S2 g_one;
extern volatile struct S2 g_two[2];
extern volatile long g_count;
int fields_step(unsigned char v)
{
	int got;
	g_one.f0 = v;
	g_one.f1 = (g_one, v * 3 - 200);
	g_two[1].f2 = v + g_two[1].f2;
	g_two[0].f1 ^= (g_two[1], g_one.f1);
	got = (g_two[0], g_one.f0) + g_two[1].f2 + g_two[0].f1;
	g_count += got;
	return got;
}
