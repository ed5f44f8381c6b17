/* The member of the structure that fire_ops is handed calls fire_ops again. */
struct ops { unsigned char k; void (*run)(void); };
void fire_ops(const struct ops *o);
long r1;
void cbB(void);
struct ops ops = { 1, cbB };
void cbB(void) { fire_ops(&ops); r1 *= 5; }
void main(void)
{
	fire_ops(&ops);
	for (;;)
		;
}
