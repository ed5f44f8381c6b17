/* Q12A: the function that module go calls through a pointer. */
long go(long v, unsigned char i);
long scale(long v, int k) { return v * k - 2; }
long l2, l3, l4;
void main(void)
{
	l2 = go(70000, 1);
	l3 = go(5, 0);
	l4 = scale(-9, 4);
	for (;;)
		;
}
