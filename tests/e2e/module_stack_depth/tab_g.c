/* Calls a function of another module, which reads a table. */
int h(int a);
int g(int a) { return h(a + 1) * 2; }
