/* Functions whose addresses another module takes: one by its name, a static one that a
   function of this module hands out. */
int quad(int v) { return 4 * v; }
static int sub1(int v) { return v - 1; }
int (*get_sub(void))(int) { return sub1; }
