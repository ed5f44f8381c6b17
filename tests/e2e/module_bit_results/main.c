/* Calls another module's functions with a bit result by name and through a pointer,
   and hands it one of its own. */
bit is_odd(unsigned char x);
bit is_zero(unsigned char x);
unsigned char count(bit (*t)(unsigned char), unsigned char from, unsigned char n);
unsigned char r1, r2, r3;
bit (*fp)(unsigned char) = is_odd;
bit is_big(unsigned char x) { return x > 100; }
void main(void)
{
	r1 = is_odd(3) + is_zero(3) * 2 + (is_zero(0) ? 4 : 0);
	r2 = fp(7) + fp(8) * 2;
	fp = is_zero;
	r2 += fp(0) * 4;
	r3 = count(is_odd, 3, 5) * 16 + count(is_big, 99, 4);
	for (;;)
		;
}
