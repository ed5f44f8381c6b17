/* Each callback enters the module again with the next: nine levels of the return stack
   in the last callback's multiplication. */
void call1(void (*f)(void));
void call2(void (*f)(void));
void call3(void (*f)(void));
void call4(void (*f)(void));
long r1;
int k = 7;
void cbD(void) { r1 = (long)k * 100000L; }
void cbC(void) { call4(cbD); }
void cbB(void) { call3(cbC); }
void cbA(void) { call2(cbB); }
void main(void)
{
	call1(cbA);
	for (;;)
		;
}
