/* Calls twice in a module compiled without main; r becomes 42. */
unsigned char twice(unsigned char v);
unsigned char r;
void main(void)
{
	r = twice(21);
	for (;;)
		;
}
