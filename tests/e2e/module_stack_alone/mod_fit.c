/* Calls back into the main module. */
int add3(int x);
int twice_then_dec(int x) { return add3(x) * 2 - 1; }
