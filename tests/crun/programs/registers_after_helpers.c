/* QEL12: a value that a run-time helper gives (a call that changes every temporary) is
   stored by the helper's statement and read by the statements after it from a
   temporary, loaded once after the call; its frame bytes stay its home across the
   call. Here the frame lies in another bank than the globals, where the register pays. */
/* dump: product:4 mixed:2 rounds:2 */
unsigned long product;
unsigned short mixed, rounds;
unsigned char pad[12];

unsigned long after_helper(unsigned long a, unsigned short b, unsigned char c)
{
  unsigned long t;
  unsigned short u, v;
  t = a ^ 0x5A5A5A5AUL;
  u = b * 3u;            /* the multiplication helper's result, read twice after it */
  v = u + c;
  return t + v + u;
}

void helper_in_loop(unsigned short b)
{
  unsigned short u, s;
  unsigned char i;
  s = 0;
  for (i = 0; i < 4; i++) {
    u = b * i;           /* a helper call in every round */
    s = s + u;
    s = s ^ u;
    pad[i] = (unsigned char)u;
  }
  rounds = s + pad[3];
}

void main(void)
{
  product = after_helper(0x01020304UL, 500, 9);
  mixed = (unsigned short)product + 7;
  helper_in_loop(1234);
  for (;;) ;
}
