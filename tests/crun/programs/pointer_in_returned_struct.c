/* Pointers carried in structures returned by value: the caller reads through the
   member of the returned copy, to objects in a distant bank and in bank 0. */
/* dump: r:1 s:1 distant:2 */
bank2 unsigned char distant[2];
unsigned char near_one = 3;
unsigned char r, s;
struct ref { unsigned char *at; unsigned char n; };
struct ref make(unsigned char which) {
  struct ref v;
  v.at = which ? &distant[1] : &near_one;
  v.n = which;
  return v;
}
struct ref held;
void main(void) {
  unsigned char *p;
  distant[1] = 9;
  held = make(1);
  p = held.at;
  r = *p;
  held = make(0);
  p = held.at;
  s = *p;
  held = make(1);
  p = held.at;
  *p = 0x44;
  for (;;) ;
}
