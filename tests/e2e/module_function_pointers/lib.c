/* A library module that calls functions of other modules through pointers: callbacks
   registered with it, stored in its objects, passed to it, and functions of its own whose
   addresses it hands out. */
struct pair {
	int a;
	char b;
	long c;
};
typedef long (*combine_t)(char, int, long);
typedef char (*byte_t)(char);
typedef struct pair (*make_t)(int);
static combine_t combine;
byte_t on_byte;
int (*hook)(int);
void set_combine(combine_t f) { combine = f; }
long run_combine(char x, int y, long z)
{
	volatile long keep = z ^ 0x1234;
	return combine(x, y, z) + keep;
}
char run_byte(char v) { return on_byte(v) + 1; }
static int triple(int v) { return 3 * v; }
int quad(int v) { return 4 * v; }
int (*pick(int k))(int) { return k ? triple : quad; }
long run_make(make_t m, int v)
{
	struct pair p = m(v);
	return p.a + p.b + p.c;
}
long run_sum(long (*f)(struct pair, char), int v)
{
	struct pair p;
	p.a = v;
	p.b = -v;
	p.c = 65536L * v;
	return f(p, 9);
}
int same(int (*f)(int)) { return f == quad; }
void init_lib(void) { hook = triple; }
