/* Adds 0, 1 and 2 into g through add, then copies g to s. */
int g;
static int s;
int add(int a, int b) { int t = a + b; return t; }
void main(void) { int k; for (k = 0; k < 3; k++) g = add(g, k); s = g; }
