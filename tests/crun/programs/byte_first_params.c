/* A one-byte first parameter travels in W: the caller loads it after every other argument
   (also when its value is a call, or a call of the same function), the callee stores it
   on entry. Functions reached through a pointer, whose call loads W with the entry, take
   every parameter in memory. */
/* dump: r1:1 r2:2 r3:1 r4:1 r5:2 r6:1 r7:1 */
unsigned char r1, r3, r4, r6, r7;
unsigned int r2, r5;
unsigned char g = 7;

unsigned char add1(unsigned char a) { return a + 1; }
unsigned int mix(unsigned char a, unsigned int b, unsigned char c) { return b + a * 2 + c; }
signed char neg(signed char a, signed char b) { return a - b; }
unsigned char twice(unsigned char v) { return add1(v) + add1(add1(v)); }
unsigned int wide(unsigned int w, unsigned char c) { return w + c; }
unsigned char sq(unsigned char x) { return x * x; }
unsigned char nested(unsigned char a, unsigned char b) { return add1(a) + b; }
unsigned char (*fp)(unsigned char);

void main(void)
{
  r1 = add1(g);
  r2 = mix(add1(3), 1000, g);
  r3 = (unsigned char)neg(5, g);
  r4 = twice(g) + nested(add1(g), add1(1));
  r5 = wide(300, add1(g));
  fp = g > 3 ? sq : add1;
  r6 = fp(g) + fp(2);
  r7 = nested(nested(g, 1), nested(2, g));
  for (;;) ;
}
