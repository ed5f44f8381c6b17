/* A ring of ints written through a pointer to its own element, with a static position. */
static int ring[SPAN / 2];
static unsigned char head;
int ring_sum;
void ring_put(int v)
{
	int *p = &ring[head];
	unsigned char i;
	*p = v;
	head = head == SPAN / 2 - 1 ? 0 : head + 1;
	ring_sum = 0;
	for (i = 0; i < SPAN / 2; i++)
		ring_sum += ring[i];
}
