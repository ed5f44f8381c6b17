/* Calls the variadic functions of another module with variable arguments that pass the
   size of the named ones, and a module that calls them with more (not on QEL12, whose
   RAM does not hold them all). */
int isum(unsigned char n, ...);
long lsum(unsigned char n, ...);
long three(long a);
int i1;
long l2, l1, l3;
void main(void)
{
	i1 = isum(3, 100, -20, 300);
	l2 = lsum(2, 70000L, -5L);
	l1 = lsum(1, 0x12345678L);
#ifndef SMALL
	l3 = three(0x10000L);
#endif
	for (;;)
		;
}
