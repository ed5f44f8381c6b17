/* Calls calc with a positive and a negative argument. */
int calc(int v);
int r1, r2;
void main(void)
{
	r1 = calc(9);
	r2 = calc(-3);
	for (;;)
		;
}
