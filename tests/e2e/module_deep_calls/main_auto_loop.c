/* cbB stores itself into an automatic structure and hands fire a device that points
   there: fire calls cbB while cbB waits. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
void fire(struct dev *p, unsigned char x);
void call1(void (*f)(unsigned char), unsigned char x);
long r1;
void cbB(unsigned char x)
{
	struct ops o;
	struct dev d;
	o.run = cbB;
	d.ops = &o;
	if (x)
		fire(&d, x - 1);
	r1 += x;
}
void main(void)
{
	call1(cbB, 2);
	for (;;)
		;
}
