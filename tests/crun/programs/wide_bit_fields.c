/* Bit-fields wider than a byte, up to the width of int: such a field starts a byte of
   its own and runs on into the next, and the narrow fields beside it keep their bits.
   Each is written and read back whole, by compound operators too, and its neighbours
   are checked after every write. */
/* dump: w:2 lo:2 hi:2 narrow:2 sums:2 full:2 */
struct wide {
  unsigned a : 3;
  unsigned w : 12;
  unsigned c : 1;
  unsigned d : 4;
  unsigned f : 16;
};
struct { struct wide s; } v;
unsigned int w, lo, hi, narrow, sums, full;
struct wide *p = &v.s;
unsigned char i;

void main(void)
{
  v.s.a = 5;
  v.s.w = 0xABC;
  v.s.c = 1;
  v.s.d = 9;
  v.s.f = 0xFEDC;
  w = v.s.w;
  v.s.w += 0x123;
  lo = v.s.w;
  p->w = 0xFFF;
  p->w++;
  hi = p->w;
  narrow = v.s.a * 1000 + v.s.c * 100 + v.s.d;
  for (i = 0; i < 4; i++) {
    p->w = p->w * 2 + i;
    sums = sums + p->w + v.s.a + v.s.d;
  }
  full = v.s.f ^ v.s.w;
  for (;;) ;
}
