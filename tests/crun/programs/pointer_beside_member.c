/* A pointer to pointers that reaches a pointer variable and a pointer member: the
   variable keeps its declared two bytes, as the member has (on QEL12 too), so that a
   store through the pointer to pointers keeps to the variable's bytes (a guard byte
   beside it), and reads through both are right. */
/* dump: k:1 m:1 guard:1 */
unsigned char a = 5, b = 9, k, m;
unsigned char *q;
unsigned char guard = 0x77;
struct holder { unsigned char tag; unsigned char *ptr; } h;

void main(void)
{
  unsigned char **pp = &h.ptr;
  *pp = &a;
  pp = &q;
  *pp = &b;
  k = *q;
  m = *h.ptr + **pp;
  for (;;) ;
}
