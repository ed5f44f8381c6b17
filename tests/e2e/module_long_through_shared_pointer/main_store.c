/* Hands the module a pointer to a pointer to its long, and reads what the module stores. */
extern long **target;
extern int first, second;
void store_truth(void);
void store_sum(long add);
long value = -5, other = 7;
long *at = &value;
long r1, r2, r3, r4;
void main(void)
{
	target = &at;
	first = 3;
	second = 4;
	store_truth();
	r1 = value;
	second = 0;
	store_truth();
	r2 = value;
	at = &other;
	store_sum(100000L);
	r3 = other;
	first = 0;
	store_sum(-70000L);
	r4 = other + value;
	for (;;)
		;
}
