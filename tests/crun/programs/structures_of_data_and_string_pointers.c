/* dump: copied:2 member:2 nested:2 table:2 */
/* Structures whose members point into data memory and into program memory (strings),
   and no pointer variable that does both: a read through any member still finds its
   target in the right memory. */
int g1 = 5, g2 = 7, ga[3] = {1, 2, 3};
int copied, member, nested, table;
volatile unsigned char which = 1;

struct pair { int *a; const char *s; };
struct outer { struct pair p; const char *t; long *l; };
long gl = 100000L;

struct pair gp = { &g2, "xy" };
struct outer go = { { ga + 1, "pq" }, "uvw", &gl };
struct pair tab[2] = { { &g1, "ab" }, { ga + 2, "c" } };

void main(void) {
  struct pair p = gp;
  copied = *p.a + p.s[1];
  member = *gp.a * 3 + gp.s[0];
  nested = *go.p.a + go.p.s[1] + go.t[2] + (int)(*go.l / 1000);
  table = *tab[which].a + tab[which].s[0] + *tab[which - 1].a;
  for (;;) ;
}
