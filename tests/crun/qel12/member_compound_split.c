/* member_compound_through_pointer.c for QEL12's one page of code per function: the
   compound assignments between two members through one structure pointer, bytes and
   words in functions of their own. */
/* dump: g:10 s:2 */
struct s { unsigned char a, b; short x, y; signed char e; unsigned char f[2]; unsigned char n; };
struct s g;
struct s *gp;
unsigned short s;

void bytes(struct s *c)
{
  c->a += c->b;
  c->b -= c->a;
  c->a ^= c->e;
  c->b |= c->f[0];
  c->a &= c->n;
  c->f[1] += c->f[0];
  c->f[0] -= c->a;
}

void words(struct s *c)
{
  c->x += c->y;
  c->y -= c->x;
  c->x ^= c->y;
  s += c->x + c->y;
}

void main(void)
{
  g.a = 3; g.b = 200; g.x = 1000; g.y = -30; g.e = -2; g.f[0] = 0x30; g.f[1] = 5; g.n = 0x3B;
  bytes(&g);
  words(&g);
  gp = &g;
  gp->a += gp->b;
  gp->n = 0x7E;
  bytes(gp);
  words(gp);
  for (;;) ;
}
