/* Calls back the member of the structure that it is handed; stores a callback into a
   structure that it is handed. */
struct ops { unsigned char k; void (*run)(void); };
void fire_ops(const struct ops *o) { o->run(); }
void set_run(struct ops *o, void (*h)(void)) { o->run = h; }
void call1(void (*f)(void)) { f(); }
