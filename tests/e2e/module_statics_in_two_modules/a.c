/* A module whose static function needs a temporary of its frame (the increment read as
   a value); the other module has the same names, each its own. */
static const unsigned char tab[3] = {1,2,3};
static unsigned char cnt;
static unsigned char helper(unsigned char i) { return tab[i] + cnt++; }
unsigned char get_a(unsigned char i) { return helper(i); }
