/* The structure that fire_ops is handed is another module's, whose member is cbB, which
   calls fire_ops again. */
struct ops { unsigned char k; void (*run)(void); };
void fire_ops(const struct ops *o);
struct ops *my_ops(void);
long r1;
void cbB(void) { fire_ops(my_ops()); r1 *= 5; }
void main(void)
{
	fire_ops(my_ops());
	for (;;)
		;
}
