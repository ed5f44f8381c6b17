/* Calls an element of a table of handlers: of its own global, of the table a global
   points to, of the table that a structure handed in points to. */
struct table { unsigned char n; void (*tab[3])(unsigned char); };
struct holder { struct table *t; };
struct table s;
struct table *tp;
void run_s(unsigned char i, unsigned char x) { s.tab[i](x); }
void run_tp(unsigned char i, unsigned char x) { tp->tab[i](x); }
void run_h(const struct holder *h, unsigned char i, unsigned char x) { h->t->tab[i](x); }
