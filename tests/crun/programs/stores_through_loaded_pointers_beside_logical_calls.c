/* dump: g:4 w:2 c:1 h:4 s:2 */
/* A store through a pointer read out of a volatile pointer to pointers ("**pp = v"), whose
   value holds a call under "||" among the arguments of another call: the pointer read goes
   into a temporary once the "||" is made with jumps (the store found no code rule: csmith
   seed 189357). */
volatile long g = 5;
volatile long *gp;
volatile long ** volatile pp = &gp;
int w = 9;
int *wp;
int ** volatile wpp = &wp;
unsigned char c = 1;
unsigned char *cp;
unsigned char ** volatile cpp = &cp;
long h, t = 7;
int s;
unsigned char x, *r = &x, *q;

long sub(long a, long b) { return a - b; }
int isub(int a, int b) { return a - b; }

void stores(signed char k)
{
  (**pp) = (sub((h = -(~(((void *)0 != q) | ((r == &x) || sub(h, 1))))), 5) == k);
  (**wpp) = isub((int)sub(t, (r != &x) || isub(w, 9)), k) + 100;
  (**cpp) = (unsigned char)(sub(t, (r == &x) && sub(t, 7)) == 7);
}

void main(void)
{
  *pp = &g;
  *wpp = &w;
  *cpp = &c;
  stores(-3);
  s = (int)g * 100 + w;
  stores(-1);
  for (;;) ;
}
