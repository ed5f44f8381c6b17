/* Hands the main module a structure of its own, with a function of its own in it, and
   a byte of its own (its objects lie in its last banks). */
struct ops { int (*fn)(int); unsigned char k; };
int host_run(struct ops *o, int v);
unsigned char host_peek(unsigned char *p);
static int mtwice(int v) { return v * 2; }
struct ops mine = {mtwice, 1};
unsigned char byte = 6;
int go(int v) { return host_run(&mine, v); }
unsigned char peek(void) { return host_peek(&byte); }
