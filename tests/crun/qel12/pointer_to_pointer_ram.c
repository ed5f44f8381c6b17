/* pointer_to_pointer.c without its strings and its pointer member, so that every
   pointer variable is sized by its targets alone (one byte on QEL12): stores through a
   pointer to a pointer (*pp = q, *pp = &b) of pointers to bytes and words, each read
   back through. */
/* dump: r:1 w:2 k:1 guard:1 */
unsigned char a = 5, b = 9, r, k;
short wa = -300, wb = 1234, w;
unsigned char *q;
unsigned char guard = 0x77;  /* beside q: a store into q keeps to its bytes */
short *wq;

void set_byte(unsigned char **pp, unsigned char *v) { *pp = v; }
void set_b(unsigned char **pp) { *pp = &b; }
void set_word(short **pp, short *v) { *pp = v; }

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
  pp = &q;
  *pp = &a;
  k = **pp + *q;
  set_b(&q);
  k += *q;
  for (;;) ;
}
