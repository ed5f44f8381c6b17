/* Calls the handler of the operations of a device two steps from what it is handed and
   from a global; keeps a callback in data of its own that it hands out. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
struct dev *cur;
static struct ops kept;
void fire(struct dev *p, unsigned char x) { p->ops->run(x); }
void fire_cur(unsigned char x) { cur->ops->run(x); }
void call1(void (*f)(unsigned char), unsigned char x) { f(x); }
void keep(void (*f)(unsigned char)) { kept.run = f; f(0); }
const struct ops *kept_ops(void) { return &kept; }
void (*keeper(void))(void (*)(unsigned char)) { return keep; }
