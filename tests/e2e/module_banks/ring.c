/* A ring of ints written through a pointer, with a static position. */
static int ring[3];
static unsigned char head;
int ring_sum;
void ring_put(int v)
{
	int *p = &ring[head];
	*p = v;
	head = head == 2 ? 0 : head + 1;
	ring_sum = ring[0] + ring[1] + ring[2];
}
