/* The main module calls three modules compiled on their own whose RAM together does not
   fit in one bank: the link puts each module's banks where it finds room. */
int filter_push(unsigned char v);
unsigned char *filter_window(void);
void ring_put(int v);
unsigned char count_seen(unsigned char kind);
unsigned char count_of(unsigned char kind);
extern int filter_total, ring_sum;
unsigned char log[SPAN / 2];
int r1, r2, r3;
unsigned char r4, r5, r6;
void main(void)
{
	unsigned char i;
	for (i = 1; i <= SPAN + 5; i++) {
		r1 = filter_push(i * 10);
		ring_put(r1 - 1000);
		r5 = count_seen(i);
		log[i % (SPAN / 2)] += r5;
	}
	r2 = filter_total;
	r3 = ring_sum;
	r4 = filter_window()[2] + filter_window()[SPAN - 1];
	r6 = count_of(3) + log[1] + log[SPAN / 2 - 1];
	for (;;)
		;
}
