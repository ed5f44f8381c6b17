/* A module that calls back through pointers it is given, and hands out a function of
   its own. */
typedef int (*cb_t)(int, char);
static cb_t saved;
char (*on_byte)(char);
void set_cb(cb_t f) { saved = f; }
int run_cb(int v) { return saved(v, 3) + 1; }
char run_byte(char v) { return on_byte(v) + 1; }
static long widen(int v) { return v * 65536L; }
long (*pick(void))(int) { return widen; }
