/* Pointer-heavy code for the pointer analysis: a global pointer that nothing assigns
   (its only target is null), pointers to pointers, a pointer chosen among several arrays
   in a loop, pointer parameters that receive a local's and a global's address and pass
   them on, pointers into structs, pointer differences and comparisons, and a pointer
   walking a constant table in ROM. */
/* dump: never_null:1 sums:4 hops:1 picked:2 span:1 order:1 rec:3 rom_sum:2 */
struct rec { unsigned char id; unsigned char level; unsigned char tag; };

unsigned char *never;
unsigned char never_null;
unsigned char one[3] = { 1, 2, 3 }, two[3] = { 10, 20, 30 }, three[3] = { 7, 8, 9 };
unsigned char sums[4];
unsigned char hops;
unsigned short picked;
unsigned char span, order;
struct rec rec;
unsigned short rom_sum;
const unsigned char table[6] = { 3, 1, 4, 1, 5, 9 };

unsigned char add_all(const unsigned char *p, unsigned char n) {
  unsigned char s = 0;
  while (n--) s += *p++;
  return s;
}

void bump(unsigned char *p) { (*p)++; }
void bump_twice(unsigned char *p) { bump(p); bump(p); }

void set_through(unsigned char **pp, unsigned char v) {
  unsigned char *t = *pp;
  *t = v;
}

void main(void) {
  unsigned char local = 40, i;
  unsigned char *p, *q;
  unsigned char **pp;
  const unsigned char *r;

  never_null = never == 0 ? 0xA5 : 0x11;
  for (i = 0; i < 3; i++) {
    p = i == 0 ? one : i == 1 ? two : three;
    sums[i] = add_all(p, 3);
  }
  sums[3] = add_all(&local, 1);
  bump_twice(&local);
  bump_twice(&hops);
  hops += local;
  p = &two[1];
  pp = &p;
  set_through(pp, 99);
  picked = two[1] + (unsigned short)*p * 2;
  q = &three[2];
  p = &three[0];
  span = (unsigned char)(q - p);
  order = (p < q) + 2 * (q != p);
  p = &rec.level;
  *p = 6;
  p++;
  *p = 9;
  rec.id = rec.level + rec.tag;
  rom_sum = 0;
  for (r = table; r < table + 6; r++) rom_sum = rom_sum * 3 + *r;
  for (;;) ;
}
