/* Compound assignments between two members through one structure pointer (c->a += c->b)
   for every operator on bytes, signed bytes and words, through a parameter and a global
   pointer, and with an element of an array member as either side. */
/* dump: g:12 s:2 */
struct s { unsigned char a, b; short x, y; signed char e; unsigned char f[2]; unsigned char n; short z; };
struct s g;
struct s *gp;
unsigned short s;

void update(struct s *c)
{
  c->a += c->b;
  c->b -= c->a;
  c->a ^= c->e;
  c->b |= c->f[0];
  c->a &= c->n;
  c->e *= c->b;
  c->x += c->y;
  c->y -= c->x;
  c->x ^= c->z;
  c->y |= c->z;
  c->z &= c->x;
  c->x <<= c->n;
  c->f[1] += c->f[0];
  c->f[0] -= c->a;
  s += c->x + c->y;
}

void main(void)
{
  g.a = 3; g.b = 200; g.x = 1000; g.y = -30; g.e = -2; g.f[0] = 0x30; g.f[1] = 5; g.n = 0x3B; g.z = 0x0FF0;
  update(&g);
  gp = &g;
  gp->a += gp->b;
  gp->z -= gp->y;
  gp->n = 2;
  update(gp);
  for (;;) ;
}
