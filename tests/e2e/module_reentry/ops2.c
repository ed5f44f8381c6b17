/* Hands out a structure of its own, which holds a function of the main module. */
struct ops { unsigned char k; void (*run)(void); };
void cbB(void);
static struct ops mine = { 2, cbB };
struct ops *my_ops(void) { return &mine; }
