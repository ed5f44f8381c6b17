/* Its globals and the part of the argument area for its own call take most of a bank. */
int small(int x);
volatile long g1, g2;
volatile int r1;
void main(void) {
  g1 = 100000;
  g2 = g1 + 5;
  r1 = small(7);
  for (;;)
    ;
}
