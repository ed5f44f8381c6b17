/* Calls a function of its own, which calls another: two levels. */
int r1, r2, r3;
extern int twice_then_dec(int x);
int add3(int x) { return x + 3; }
int scaled(int x) { return add3(x) * 2; }
void main(void) {
  r1 = scaled(4);
  r2 = twice_then_dec(7);
  for (;;)
    ;
}
