/* The main module: its functions are called back by the library module through
   pointers, one of them calling the library again while the first call waits. */
struct pair {
	int a;
	char b;
	long c;
};
typedef long (*combine_t)(char, int, long);
typedef char (*byte_t)(char);
typedef struct pair (*make_t)(int);
extern byte_t on_byte;
extern int (*hook)(int);
void set_combine(combine_t f);
long run_combine(char x, int y, long z);
char run_byte(char v);
int quad(int v);
int (*pick(int k))(int);
long run_make(make_t m, int v);
int same(int (*f)(int));
long run_sum(long (*f)(struct pair, char), int v);
void init_lib(void);
long r1;
char r2;
int r3, r4, r5, r7;
long r6, r8;
char bump(char v) { return v + 2; }
long mix(char x, int y, long z)
{
	volatile int keep = y + 11;
	return x * 1000L + y * 10L + z + run_byte(x) + keep;
}
struct pair mk(int v)
{
	struct pair p;
	p.a = v;
	p.b = v + 1;
	p.c = 100000L * v;
	return p;
}
long sum(struct pair p, char k) { return p.a * 100 + p.b + p.c + k; }
void main(void)
{
	on_byte = bump;
	set_combine(mix);
	r1 = run_combine(3, -7, 70000L);
	r2 = run_byte(40);
	init_lib();
	r3 = hook(5);
	r4 = (*pick(1))(6);
	r5 = pick(0)(7);
	r6 = run_make(mk, 3);
	r7 = same(quad) + 2 * same(pick(0)) + 4 * (pick(0) == quad) + 8 * (pick(1) == quad);
	r8 = run_sum(sum, 5);
	for (;;)
		;
}
