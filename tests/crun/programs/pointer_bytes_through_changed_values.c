/* A pointer's bytes copied through the value of an increment, a decrement or a
   compound assignment of the byte that holds them ("d = x--", "d = ++x - 1",
   "d = (x ^= k) ^ k"): that value is the byte's own, before or after the change, so
   the pointer that the bytes make up again points where the first did, and the stores
   through it reach the objects in the far banks. */
/* dump: a:2 b:2 c:2 */
bank2 unsigned char a[2];
bank3 unsigned char b[2];
unsigned char c[2];
unsigned char key = 0x5A;
union bytes { unsigned char *p; unsigned char b[sizeof(unsigned char *)]; };
union bytes from, d0, d1, d2, d3, d4, d5, d6, d7;

void main(void)
{
  unsigned char i, x;
  a[0] = 1; a[1] = 2; b[0] = 3; b[1] = 4; c[0] = 5; c[1] = 6;
  from.p = &a[1];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d0.b[i] = x--; }
  from.p = &b[0];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d1.b[i] = x++; }
  from.p = &a[0];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d2.b[i] = ++x - 1; }
  from.p = &b[1];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d3.b[i] = --x + 1; }
  from.p = &a[1];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d4.b[i] = (x ^= key) ^ key; }
  from.p = &b[0];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d5.b[i] = (x += key) - key; }
  from.p = &c[1];
  for (i = 0; i < sizeof from.b; i++) { x = from.b[i]; d6.b[i] = (x |= 0); }
  from.p = &b[1];
  for (i = 0; i < sizeof from.b; i++) { x = 0xFF; d7.b[i] = (x &= from.b[i]); }
  *d0.p += 0x10;
  *d1.p += 0x20;
  *d2.p += 0x30;
  *d3.p += 0x40;
  *d4.p += 0x50;
  *d5.p += 0x60;
  *d6.p += 0x70;
  *d7.p += 0x80;
  for (;;) ;
}
