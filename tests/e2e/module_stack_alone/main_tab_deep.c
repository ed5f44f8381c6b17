/* Its module calls back into scaled, whose call of add3 leaves the stack; add3 reads a
   constant table, a call of the table routine on the stack. */
int r1, r2, r3;
extern int via_module(int x);
const unsigned char steps[4] = {3, 5, 7, 9};
int add3(int x) { return x + steps[x & 3]; }
int scaled(int x) { return add3(x) * 2; }
void main(void) {
  r1 = scaled(4);
  r2 = via_module(7);
  for (;;)
    ;
}
