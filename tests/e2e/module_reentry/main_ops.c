/* fire_ops calls the member of ops, cbA; cbB, which calls fire_ops, has the member's type
   and leaves the module, but goes into no structure. */
struct ops { unsigned char k; void (*run)(void); };
void fire_ops(const struct ops *o);
void call1(void (*f)(void));
long r1;
void cbA(void) { r1 += 3; }
void cbB(void);
struct ops ops = { 1, cbA };
void cbB(void) { fire_ops(&ops); r1 *= 5; }
void main(void)
{
	call1(cbB);
	fire_ops(&ops);
	for (;;)
		;
}
