/* Each function of the main module calls back into the module (mod.c): main -> m1 ->
   f2 -> m3 -> f4 -> m5 -> f6 -> m7, and m7's multiplication calls the run-time routine,
   eight levels of the return stack. */
extern int m1(int x);
extern int m3(int x);
extern int m5(int x);
extern int m7(int x);
int r1, r2;
int f2(int x) { return m3(x + 1) + 1; }
int f4(int x) { return m5(x + 1) + 1; }
int f6(int x) { return m7(x + 1) + 1; }
void main(void)
{
	r1 = m1(1);
	r2 = 5;
	for (;;)
		;
}
