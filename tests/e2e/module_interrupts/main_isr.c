/* The main module's interrupt function calls a function of a module of its own. */
unsigned int scale(unsigned int v, unsigned char k);
unsigned int acc;
void interrupt tick(void)
{
	acc = scale(acc, 3);
}
void main(void)
{
	for (;;)
		;
}
