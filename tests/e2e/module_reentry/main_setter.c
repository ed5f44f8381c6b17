/* Another module stores cbA into g_handler; cbB, which calls fire_global, has the
   handler's type and leaves the module, but goes into g_handler nowhere. */
void fire_global(void);
void set_a(void);
void call1(void (*f)(void));
long r1;
void cbA(void) { r1 += 4; }
void cbB(void) { fire_global(); r1 *= 5; }
void main(void)
{
	set_a();
	call1(cbB);
	fire_global();
	for (;;)
		;
}
