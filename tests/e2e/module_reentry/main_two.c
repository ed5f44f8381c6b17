/* Two callbacks of one type, each given to another function of the module: no function
   is entered while it waits. */
void call1(void (*f)(void));
void call2(void (*f)(void));
long r1;
int k = 7;
void cbB(void) { r1 = (long)k * 3; }
void cbA(void) { call2(cbB); }
void main(void)
{
	call1(cbA);
	for (;;)
		;
}
