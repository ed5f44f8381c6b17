/* The module stores what it is given into the structure: cbB, which calls fire_ops again. */
struct ops { unsigned char k; void (*run)(void); };
void fire_ops(const struct ops *o);
void set_run(struct ops *o, void (*h)(void));
long r1;
void cbA(void) { r1 += 3; }
void cbB(void);
struct ops ops = { 1, cbA };
void cbB(void) { fire_ops(&ops); r1 *= 5; }
void main(void)
{
	set_run(&ops, cbB);
	fire_ops(&ops);
	for (;;)
		;
}
