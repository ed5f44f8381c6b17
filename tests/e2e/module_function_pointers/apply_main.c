/* Calls via_apply with ten and stores the result in r1. */
int via_apply(int v);
int r1;
void main(void)
{
	r1 = via_apply(10);
	for (;;)
		;
}
