/* One-byte pointers of the 14-bit family reach one pair of banks through IRP. The
   structures fill banks so that the allocator puts lo in bank 0 and hi in bank 2 or 3
   (after fill); each pointer sees one of lo and hi only, so each is one byte. Reads, writes
   and indexed accesses through the two pointers alternate, so that every access must
   select its own pair rather than keep the other's. */
/* dump: lo:12 hi:12 sum:2 */
struct { unsigned char v[12]; unsigned char pad[63]; } lo;
struct { unsigned char v[12]; unsigned char pad[66]; } fill;
struct { unsigned char v[12]; unsigned char pad[68]; } hi;
unsigned int sum;

void main(void)
{
  unsigned char i, k, a, b, *p, *q, *r, *s;
  fill.v[3] = 9;
  p = lo.v;
  q = hi.v;
  for (i = 0; i < 12; i++) {
    *q = i * 7;
    *p = i + 100;
    p = p + 1;
    q = q + 1;
  }
  p = r = lo.v;
  q = s = hi.v;
  for (i = 0; i < 40; i++) {
    a = *p;
    *q = *q + a;
    b = *q;
    *p = a ^ b;
    k = (i + 7) % 12;
    a = r[k];
    sum = sum + b + a;
    k = (i + 5) % 12;
    b = s[k];
    sum = sum + b;
    k = (i + 1) % 12;
    a = r[k];
    k = i % 12;
    s[k] = s[k] - a;
    if (i % 12 == 11) {
      p = lo.v;
      q = hi.v;
    } else {
      p = p + 1;
      q = q + 1;
    }
  }
  for (;;) ;
}
