/* Called by name with long arguments and with pointers into the main module's RAM. */
long big(long a, long b) { return a * 3 + b; }
int sum(const int *p, unsigned char n) { int s = 0; while (n--) s += *p++; return s; }
void fill(int *p, unsigned char n, int v) { while (n--) *p++ = v++; }
