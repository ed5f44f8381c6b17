/* Calls the module's later directly and through via, which adds one. */
int later(int a, int b);
int r1, r2, r3;
int via(int v) { return later(v + 7, v + 9) + 1; }
void main(void)
{
	r1 = via(10);
	r2 = later(3, 4);
	for (;;)
		;
}
