/* Addresses of this module's objects compared with those of the main module's. */
struct S0 { int a; };
extern struct S0 *g_258[2];
extern struct S0 g_obj;
extern volatile int v_seen;
int note(int x);
static struct S0 *mine;
static int mine_int;
int compare_places(unsigned char k)
{
	struct S0 *l_323 = &g_obj;
	int r = (&l_323 == &g_258[1]);
	r += 2 * (&mine != &g_258[0]);
	r += 4 * (&g_258[1] == &g_258[1]);
	r += 8 * (&g_obj == g_258[k & 1]);
	r += 32 * note(&v_seen != &mine_int);
	return r + 16 * (l_323->a == 5);
}
