/* Another module stores what the main module gives it into the handler: cbB, which calls
   fire_global again while it waits. */
void fire_global(void);
void set_given(void (*h)(void));
void call1(void (*f)(void));
long r1;
void cbA(void) { r1 += 3; }
void cbB(void) { fire_global(); r1 *= 5; }
void main(void)
{
	set_given(cbB);
	call1(cbA);
	fire_global();
	for (;;)
		;
}
