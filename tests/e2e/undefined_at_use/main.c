/* Calls a function and reads an object that no module defines. */
int missing(int v);
extern int nowhere;
int r;
void main(void)
{
	r = 1;
	r = missing(r);
	r += nowhere;
	for (;;)
		;
}
