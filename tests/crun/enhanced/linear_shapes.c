/* Objects larger than a bank in linear memory, in the shapes other than a byte array at a
   byte index: longs, two-dimensional word arrays (a second index that carries into the
   address high byte), arrays of structs reached by index and through pointers, a struct
   larger than a bank, a byte array at a word index, and pointers into linear arrays
   passed to functions. */
/* dump: a:4 b:2 c:2 d:1 e:2 f:2 g:1 h:4 k:2 m:1 n:2 */
unsigned long longs[30];
unsigned int grid[6][12];
struct rec { unsigned char a; unsigned int b; unsigned long c; };
struct rec recs[20];
struct big { unsigned char head; unsigned char body[100]; unsigned int tail; } bs;
unsigned char bytes[150];
unsigned long a, h;
unsigned int b, c, e, f, k, n;
unsigned char d, g, m;

unsigned int sum_words(unsigned int *p, unsigned char count) {
  unsigned int s = 0;
  while (count--) s += *p++;
  return s;
}
unsigned char pick(unsigned char *p, unsigned int at) { return p[at]; }
void put_rec(struct rec *r, unsigned char v) { r->a = v; r->b = v * 3u; r->c = v * 100000ul; }

void main(void) {
  unsigned char i, j;
  unsigned int w;
  struct rec *rp;
  unsigned long *lp;
  for (i = 0; i < 30; i++) longs[i] = (unsigned long)i * 70000ul + 1;
  a = 0;
  for (i = 0; i < 30; i++) a += longs[i];
  for (i = 0; i < 6; i++)
    for (j = 0; j < 12; j++) grid[i][j] = (unsigned int)(i * 100 + j);
  b = grid[5][11];
  c = 0;
  for (i = 0; i < 6; i++) c += grid[i][i];
  for (i = 0; i < 20; i++) put_rec(&recs[i], i);
  rp = recs + 7;
  d = rp->a;
  e = rp->b + recs[19].b;
  h = recs[13].c;
  bs.head = 9;
  for (i = 0; i < 100; i++) bs.body[i] = i ^ 0x55;
  bs.tail = 0xBEEF;
  f = bs.tail + bs.body[99];
  g = bs.head;
  for (w = 0; w < 150; w++) bytes[w] = (unsigned char)(w + 3);
  m = pick(bytes, 140);
  k = sum_words(&grid[2][0], 12);
  lp = &longs[29];
  n = (unsigned int)(*lp >> 8);
  w = 100;
  bytes[w] = 0x77;
  m += bytes[w];
  for (;;) ;
}
