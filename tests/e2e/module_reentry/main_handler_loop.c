/* The registered handler calls fire, which calls the handler again while it waits. */
void set_handler(void (*h)(void));
void fire(void);
long r1;
void cbA(void) { r1 += 3; }
void cbB(void) { fire(); r1 *= 5; }
void main(void)
{
	set_handler(cbA);
	fire();
	set_handler(cbB);
	fire();
	for (;;)
		;
}
