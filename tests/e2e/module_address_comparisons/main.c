/* Owns the objects whose addresses places.c compares: g_258[0] is null, and g_258[1] points at
   g_obj. */
struct S0 { int a; };
struct S0 g_obj = {5};
struct S0 *g_258[2] = {0, &g_obj};
volatile int v_seen;
int note(int x) { return x + 1 + v_seen; }
int compare_places(unsigned char k);
int r1, r2;
void main(void)
{
	r1 = compare_places(0);
	r2 = compare_places(1);
	for (;;)
		;
}
