/* A call's argument that compares two pointers of other types and widths (a null
   pointer to int and the address of a pointer to pointers) and mixes the truth value
   with a volatile read: no code rule takes the argument as a whole, and the value that
   no rule fits was held in a temporary everywhere but in a call's arguments (712). */
/* dump: r:2 s:2 */
volatile unsigned char f[5] = {1, 2, 3, 4, 5};
unsigned *g;
unsigned ****l;
unsigned ***m2;
unsigned *g0;       /* never assigned: a null pointer */
unsigned ****l0;
unsigned r, s;

unsigned mul(unsigned char e, unsigned char k) { return (unsigned)e * k; }
char seen(char e) { s = s * 3 + (unsigned char)e; return e; }

void h(unsigned char k)
{
  unsigned ***m;
  seen(g0 == (l0 = &m) ^ f[4]);
  seen(g0 != (l0 = &m) ^ f[k]);
  r = r * 7 + mul((g == (unsigned *)(l = &m)) ^ f[4], k);
  r = r * 7 + mul(f[k] ^ ((unsigned *)l != g), 3);
  g = (unsigned *)l;
  s = s * 5 + mul((g == (unsigned *)(l = &m)) ^ f[k], k + 1);
  seen((unsigned *)l != g ^ f[k]);
  l = &m2;
  s = s * 5 + mul((g == (unsigned *)l) + f[1], (unsigned *)l == g);
}

void main(void)
{
  unsigned char k;
  for (k = 0; k < 4; k++) h(k);
  for (;;) ;
}
