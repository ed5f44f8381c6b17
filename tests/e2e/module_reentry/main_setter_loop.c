/* Another module stores the handler, which calls fire_global again while it waits. */
void fire_global(void);
void set_a(void);
long r1;
void cbA(void) { fire_global(); r1 += 3; }
void main(void)
{
	set_a();
	fire_global();
	for (;;)
		;
}
