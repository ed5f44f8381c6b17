/* Hands hooks.c functions through structures, a table and global pointers, which must be set
   before their calls: r1 17, r2 17 (4 to 7 to 14 to 17), r3 23, r4 11 after o.fn changes, r5 82. */
struct ops { int (*fn)(int); unsigned char k; };
int run(struct ops *o, int v);
int run_table(int (**t)(int), unsigned char n, int v);
int run_current(int v);
unsigned char read_cursor(void);
extern struct ops *current;
extern unsigned char *cursor;
int twice(int v) { return v * 2; }
int plus3(int v) { return v + 3; }
struct ops o = {twice, 7}, o3 = {plus3, 1};
int (*tab[3])(int) = {plus3, twice, plus3};
unsigned char x = 5;
int r1, r2, r3, r4;
unsigned char r5;
void main(void)
{
	r1 = run(&o, 5);
	r2 = run_table(tab, 3, 4);
	current = &o3;
	r3 = run_current(20);
	o.fn = plus3;
	r4 = run(&o, 1);
	cursor = &x;
	r5 = read_cursor();
	for (;;)
		;
}
