/* Calls back into the main module; m7 multiplies by a number it cannot see. */
int f2(int x);
int f4(int x);
int f6(int x);
volatile int k = 3;
int m1(int x) { return f2(x) * 2; }
int m3(int x) { return f4(x) * 2; }
int m5(int x) { return f6(x) * 2; }
int m7(int x) { return x * k; }
