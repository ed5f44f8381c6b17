/* Uses the same static names as a.c and b.c, each its own: r5 = helper(1) = 101 + 50 = 151. */
static const unsigned char tab[3] = {100, 101, 102};
static unsigned char cnt = 50;
static unsigned char helper(unsigned char i) { return tab[i] + cnt++; }
unsigned char get_a(unsigned char), get_b(unsigned char);
unsigned char r1, r2, r3, r4, r5;
void main(void) { r1 = get_a(2); r2 = get_b(2); r3 = get_a(1); r4 = get_b(0); r5 = helper(1); for (;;) ; }
