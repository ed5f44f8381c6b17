/* dump: mixed:2 text:2 nulls:2 */
/* Automatic arrays of structures whose members point into data memory and into program
   memory, initialised in their definitions: each element's members keep their targets. */
int g1 = 5, g2 = 7, ga[3] = {1, 2, 3};
int mixed, text, nulls;
volatile unsigned char one = 1;
struct pair { int *a; const char *s; };
void main(void) {
  struct pair pairs[2] = { { &g2, "xy" }, { ga + 1, "z" } };
  struct pair empty[2] = { { &g1, 0 }, { ga + 2, 0 } };
  mixed = *pairs[0].a + *pairs[one].a * 10 + *empty[one].a * 100;
  text = pairs[0].s[1] + pairs[one].s[0];
  nulls = (empty[0].s == 0) + (empty[one].s == 0) * 2 + (pairs[one].s != 0) * 4;
  for (;;) ;
}
