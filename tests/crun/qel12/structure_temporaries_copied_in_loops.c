/* Structure results of more than 8 bytes, which QEL12 copies in a loop over a byte
   counter: the temporaries that hold them one after another share frame bytes (each took
   bytes of its own before, and in_sequence's four 10-byte temporaries found no room,
   1360). Each result is filled by the loop before any of its bytes is read; one that is
   made in a loop, one read in a branch and one copied on into a global keep their
   values. */
/* dump: r:2 q:2 g:10 */
struct S { unsigned char b[10]; };
int r, q;
struct S g;
struct S make(unsigned char k) {
  struct S s;
  unsigned char i;
  for (i = 0; i < 10; i++) s.b[i] = (unsigned char)(k + i + i + i);
  return s;
}
struct S turn(struct S s) {
  unsigned char t = s.b[0];
  s.b[0] = s.b[9];
  s.b[9] = t;
  s.b[5] ^= 0x5A;
  return s;
}
void in_sequence(void) {
  r = make(1).b[0];
  r += make(2).b[9];
  r += make(3).b[4];
  r += make(4).b[7];
}
void nested(unsigned char c) {
  q = turn(make(5)).b[9];
  if (c) q += turn(make(6)).b[5];
  q += make(8).b[3];
}
void in_loop(void) {
  unsigned char k;
  for (k = 10; k < 14; k++) r += turn(make(k)).b[k - 9];
  g = turn(make(20));
}
int main(void) {
  in_sequence();
  nested(1);
  nested(0);
  in_loop();
  for (;;) ;
}
