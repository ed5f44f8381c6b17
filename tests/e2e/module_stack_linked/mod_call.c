/* As mod.c, but m7 calls a function of its own first: a ninth level. */
int f2(int x);
int f4(int x);
int f6(int x);
volatile int k = 3;
int m1(int x) { return f2(x) * 2; }
int m3(int x) { return f4(x) * 2; }
int m5(int x) { return f6(x) * 2; }
int m8(int x) { return x * k; }
int m7(int x) { return m8(x) + 1; }
