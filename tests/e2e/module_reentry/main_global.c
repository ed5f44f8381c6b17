/* fire_global calls what g_handler holds, cbA; cbB, which calls fire_global, has the
   handler's type and leaves the module, but never goes into g_handler. */
extern void (*g_handler)(void);
void fire_global(void);
void call1(void (*f)(void));
long r1;
void cbA(void) { r1 += 3; }
void cbB(void) { fire_global(); r1 *= 5; }
void main(void)
{
	g_handler = cbA;
	call1(cbB);
	fire_global();
	for (;;)
		;
}
