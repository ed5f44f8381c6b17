/* The same names as a.c, with other values. */
static const unsigned char tab[3] = {10,20,30};
static unsigned char cnt;
static unsigned char helper(unsigned char i) { return tab[i] + cnt++; }
unsigned char get_b(unsigned char i) { return helper(i); }
