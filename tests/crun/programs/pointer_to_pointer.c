/* Stores through a pointer to a pointer (*pp = q, *pp = &b): pointers to bytes, words and
   constant strings set by a function, a pointer member of a structure reached through
   its address, and each pointer read back through. */
/* dump: r:1 w:2 n:1 m:1 k:1 guard:1 */
unsigned char a = 5, b = 9, r, n, m, k;
short wa = -300, wb = 1234, w;
unsigned char *q;
unsigned char guard = 0x77;  /* beside q: a store into q keeps to its bytes */
short *wq;
const char *cs;
const char *const names[] = {"x", "yz"};
struct holder { unsigned char tag; unsigned char *ptr; } h, *hp;

void set_byte(unsigned char **pp, unsigned char *v) { *pp = v; }
void set_b(unsigned char **pp) { *pp = &b; }
void set_word(short **pp, short *v) { *pp = v; }
void set_name(const char **pp, unsigned char i) { *pp = names[i]; }

void main(void)
{
  unsigned char **pp;
  set_byte(&q, &a);
  r = *q;
  set_byte(&q, &b);
  r = r * 16 + *q;
  set_word(&wq, &wa);
  w = *wq;
  set_word(&wq, &wb);
  w += *wq;
  hp = &h;
  pp = &hp->ptr;
  *pp = &a;
  m = *h.ptr;
  pp = &q;
  *pp = &a;
  k = **pp + *q;
  set_b(&q);
  k += *q;
  set_name(&cs, 1);
  n = cs[1];
  set_name(&cs, 0);
  n += cs[0];
  for (;;) ;
}
