/* A module that keeps a callback and a table of callbacks that the main module hands in,
   calls them, and hands out functions of its own. */
typedef int (*op_t)(int, int);
static op_t handler;
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
const op_t lib_ops[2] = { sub, mul };
struct slot { op_t f; int k; };
struct slot slots[2];
void lib_register(op_t f) { handler = f; }
int lib_run(int a, int b) { return handler ? handler(a, b) : -1; }
void lib_slot(unsigned char i, op_t f, int k) { slots[i].f = f; slots[i].k = k; }
int lib_slots(int v) { return slots[0].f(v, slots[0].k) + slots[1].f(v, slots[1].k); }
op_t lib_get(unsigned char i) { return lib_ops[i & 1]; }
