/* Calls the functions of module table through pointers: quad by the address this module
   takes, sub1 by the one that table hands out. */
int quad(int v);
int (*get_sub(void))(int);
int apply(int (*f)(int), int v) { return f(v) + 1000; }
int via_apply(int v) { return apply(quad, v) + apply(get_sub(), v); }
