/* dump: r:1 held:1 picks:1 */
/* A table of handlers without arguments or results, called in a loop and by index; the
   address of a function that is never called is still a pointer unequal to null and to
   every other function's. */
unsigned char r, held, picks;
void step_one(void) { r++; }
void step_ten(void) { r += 10; }
int never_called(int a) { return a - 1; }
int twice(int a) { return a + a; }

void (*steps[3])(void);
int (*kept)(int);
int (*other)(int);

void main(void) {
  unsigned char i;
  steps[0] = step_one;
  steps[1] = step_ten;
  steps[2] = step_one;
  r = 0;
  for (i = 0; i < 3; i++) steps[i]();
  (*steps[1])();
  picks = (steps[0] == steps[2]) + (steps[0] != steps[1]) * 2;
  other = twice;
  r += (unsigned char)other(3);
  kept = never_called;
  held = (kept != 0) + (kept != other) * 2 + (other != 0) * 4;
  for (;;) ;
}
