/* Bit-fields of one bit and of several, in a global, a local, an array element and
   through a pointer: stores of constants and variables (too wide values cut to the
   field), reads into expressions, every compound assignment, increments, and the
   neighbouring fields and members left as they were. */
/* dump: out:24 g_k:1 */
struct flags {
  unsigned char k;
  unsigned a : 1;
  unsigned b : 3;
  unsigned c : 4;
  unsigned d : 5;
  unsigned e : 2;
  unsigned f : 1;
  unsigned char g : 7;
};
struct flags s, arr[3];
unsigned char out[24];
unsigned char g_k;
unsigned char v = 5, w = 0xF3, n;

unsigned char pack(struct flags *p)
{
  return (unsigned char)(p->a + 2 * p->b + 16 * p->c);
}

unsigned char fields(struct flags *p)
{
  return (unsigned char)(p->d + 32 * p->e + 128 * p->f);
}

void main(void)
{
  struct flags l;
  struct flags *p = &arr[1];
  s.k = 0x55;
  s.a = 1;
  s.b = v;
  s.c = w;           /* cut to 4 bits */
  s.d = 30;
  s.e = 2;
  s.f = 1;
  s.g = 0x7E;
  out[0] = pack(&s);
  out[1] = fields(&s);
  out[2] = s.g;
  s.b += 3;
  s.c |= 2;
  s.d -= v;
  s.e ^= 3;
  s.g >>= 2;
  out[3] = pack(&s);
  out[4] = fields(&s);
  out[5] = (unsigned char)(s.g + s.b * s.c);
  s.c *= 3;
  s.d /= 3;
  s.b %= 3;
  s.g <<= 1;
  s.a ^= 1;
  s.f &= 0;
  out[6] = pack(&s);
  out[7] = fields(&s);
  out[8] = s.g;
  l.k = 1;
  l.a = 0; l.b = 7; l.c = 0; l.d = 0; l.e = 3; l.f = 0; l.g = 1;
  l.b++;
  ++l.c;
  l.e--;
  --l.g;
  out[9] = pack(&l);
  out[10] = fields(&l);
  out[11] = l.g;
  p->a = 1; p->b = 2; p->c = 3; p->d = 4; p->e = 1; p->f = 1; p->g = 99;
  p->c += p->b;
  p->d = (unsigned char)(p->d << 2);
  p->g -= p->c;
  out[12] = pack(&arr[1]);
  out[13] = fields(&arr[1]);
  out[14] = arr[1].g;
  for (n = 0; n < 3; n++) {
    arr[n].b = n + 5;
    arr[n].d = (unsigned char)(arr[n].b * 9);
  }
  out[15] = arr[0].b;
  out[16] = arr[1].b;
  out[17] = arr[2].b;
  out[18] = arr[0].d;
  out[19] = arr[2].d;
  out[20] = (unsigned char)(s.a ? 10 : 20);
  out[21] = (unsigned char)(s.c == 6);
  if (l.b == 0) out[22] = 1;
  if (arr[2].d > 12) out[23] = 1;
  g_k = s.k;
  for (;;) ;
}
