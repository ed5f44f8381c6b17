/* Its module calls back into scaled, whose call of add3 is a third level. */
int r1, r2, r3;
extern int via_module(int x);
int add3(int x) { return x + 3; }
int scaled(int x) { return add3(x) * 2; }
void main(void) {
  r1 = scaled(4);
  r2 = via_module(7);
  for (;;)
    ;
}
