/* fire calls the registered handler, cbA; cbB, which calls fire, is given to call1 only:
   no function is entered while it waits, though cbB has the handler's type. */
void set_handler(void (*h)(void));
void fire(void);
void call1(void (*f)(void));
long r1;
void cbA(void) { r1 += 3; }
void cbB(void) { fire(); r1 *= 5; }
void main(void)
{
	set_handler(cbA);
	call1(cbB);
	fire();
	for (;;)
		;
}
