/* A conditional whose arms read members through pointers ("f ? p->count : q->count",
   also a member's member, an element of a member array, a long element): it reads
   through the chosen address, at the members' type, not the structure's (712 before on
   every chip: the read took the whole structure). */
/* dump: r:9 w:2 l:4 */
struct in { unsigned char a; unsigned int b; };
struct item { unsigned char kind; unsigned int count; struct in inner; unsigned char tail[2]; };
struct item items[2] = {{1, 0x1234, {7, 0x0A0B}, {3, 4}}, {2, 0x5678, {8, 0x0C0D}, {5, 6}}};
struct item *p = items, *q = items + 1;
long longs[2] = {0x11223344L, 0x55667788L};
long *lp = longs;
unsigned char flag = 1, off;
unsigned char r[9];
unsigned int w;
long l;

static unsigned char pick(unsigned char f) { return f ? p->kind : q->kind; }

void main(void)
{
  r[0] = (unsigned char)(flag ? p->count : q->count);
  r[1] = flag ? q->kind : p->kind;
  w = !flag ? p->count : q->count;
  r[2] = (unsigned char)(off ? p->count : items[0].count);
  r[3] = (unsigned char)(flag ? p->inner.b >> 8 : q->inner.b);
  r[4] = off ? p->inner.a : q->inner.a;
  r[5] = flag ? p->tail[1] : q->tail[0];
  r[6] = pick(flag) + pick(off);
  l = off ? lp[0] : lp[1];
  r[7] = (unsigned char)((flag ? lp[0] : lp[1]) >> 16);
  r[8] = (flag ? p : q)->inner.a;
  for (;;) ;
}
