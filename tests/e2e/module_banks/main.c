/* The main module calls three modules compiled on their own whose RAM does not fit in
   one bank of Q12A: the link puts each module's bank where it finds room. */
int filter_push(unsigned char v);
unsigned char *filter_window(void);
void ring_put(int v);
unsigned char count_seen(unsigned char kind);
extern int filter_total, ring_sum;
int r1, r2, r3;
unsigned char r4, r5;
void main(void)
{
	unsigned char i;
	for (i = 1; i <= 8; i++) {
		r1 = filter_push(i * 10);
		ring_put(r1 - 1000);
		r5 = count_seen(i);
	}
	r2 = filter_total;
	r3 = ring_sum;
	r4 = filter_window()[2] + filter_window()[0];
	for (;;)
		;
}
