/* The handler that the main module stores calls fire_global, which calls it again while
   it waits. */
extern void (*g_handler)(void);
void fire_global(void);
long r1;
void cbA(void) { r1 += 3; }
void cbB(void) { fire_global(); r1 *= 5; }
void main(void)
{
	g_handler = cbA;
	fire_global();
	g_handler = cbB;
	fire_global();
	for (;;)
		;
}
