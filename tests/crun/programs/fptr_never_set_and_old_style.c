/* dump: hooked:1 tries:2 sum:2 got:2 lg:4 fromtab:2 */
/* Optional hooks that nothing ever sets (a call through a pointer that only null can
   reach, with and without arguments and results, under a test and not), and old-style
   definitions in a table of prototyped pointers. */
void (*on_tick)(void);
int (*filter)(int);
long (*widen)(long, int);
unsigned char hooked;
int tries, sum, got, fromtab;
long lg;

int twice(k) int k; { return k * 2; }
long mix(a, b) long a; int b; { return a * 3 + b; }
int neg(int v) { return -v; }

int (*const ops[3])(int) = { twice, neg, twice };
long (*const lops[1])(long, int) = { mix };

int bump(void) { return ++tries; }

void main(void) {
  int i;
  if (on_tick) { on_tick(); hooked = 1; }
  if (filter) got = filter(bump());
  if (widen != 0) lg = widen(70000L, bump());
  got += filter ? filter(5) : -7;
  for (i = 0; i < 3; i++) fromtab += ops[i](i + 10);
  lg += lops[0](100000L, -4);
  sum = tries + (on_tick == 0) * 100;
  for (;;) ;
}
