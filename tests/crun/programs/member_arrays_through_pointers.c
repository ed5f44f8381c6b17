/* Elements of array members at a variable index through a pointer to the structure:
   a nested member (c->cal.trim[k]) and a direct one, bytes and words, read, written and
   changed in place, through a global pointer and a parameter, at an index plus a
   constant. */
/* dump: g:13 total:2 wsum:2 last:1 */
struct cal { unsigned char gain; unsigned char trim[4]; };
struct cfg { unsigned char id; struct cal cal; short level[3]; unsigned char tail; };
struct cfg g;
struct cfg *c;
unsigned int total;
short wsum;
unsigned char k, last;

void fill(struct cfg *p, unsigned char base)
{
  unsigned char i;
  for (i = 0; i < 4; i++) p->cal.trim[i] = base + i * 3;
  for (i = 0; i < 3; i++) p->level[i] = (short)(i * 1000) - 700;
}

unsigned char pick(struct cfg *p, unsigned char i) { return p->cal.trim[i + 1]; }

void main(void)
{
  c = &g;
  g.id = 0x11;
  g.tail = 0x77;
  fill(c, 5);
  for (k = 0; k < 4; k++) total = total * 5 + c->cal.trim[k];
  k = 2;
  c->cal.trim[k] += 40;
  c->cal.trim[k - 1] ^= 0x0F;
  for (k = 0; k < 3; k++) wsum += c->level[k];
  k = 1;
  c->level[k] = -c->level[k + 1];
  last = pick(c, 2) + pick(&g, 0);
  for (;;) ;
}
