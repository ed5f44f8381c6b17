/* As mod_call.c, but m8 reads a constant table, a call of the table routine: a ninth
   level. */
int f2(int x);
int f4(int x);
int f6(int x);
const unsigned char steps[4] = {3, 5, 7, 9};
volatile unsigned char at = 2;
int m1(int x) { return f2(x) * 2; }
int m3(int x) { return f4(x) * 2; }
int m5(int x) { return f6(x) * 2; }
int m8(int x) { return x + steps[at & 3]; }
int m7(int x) { return m8(x) + 1; }
