/* pick reads a constant table: the table routine is a call more. */
const char tab[] = {3, 1, 4, 1, 5, 9, 2, 6};
int r1, r2, r3;
extern int mod_pick(int i);
int pick(int i) { return tab[i & 7]; }
void main(void) {
  r1 = pick(2);
  r2 = mod_pick(5);
  for (;;)
    ;
}
