/* Functions with a bit result that other modules call, by name and through pointers;
   one that calls the test it is handed. */
bit is_odd(unsigned char x) { return x & 1; }
bit is_zero(unsigned char x) { return x == 0; }
unsigned char count(bit (*t)(unsigned char), unsigned char from, unsigned char n)
{
	unsigned char c = 0;
	while (n--)
		if (t(from++))
			c++;
	return c;
}
