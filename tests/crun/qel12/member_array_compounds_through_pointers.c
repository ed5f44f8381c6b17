/* Compound assignments to an element of a structure's array member reached through a
   one-byte pointer, whose index calls a helper (division, remainder): the element's
   address is worked out once into a temporary, which takes the pointer's one byte, as
   does an element of a structure that a pointer to pointers reaches. */
/* dump: sa:1 sb:2 sc:3 t:2 nv:3 */
struct st { unsigned char a; short b; signed char c[3]; };
struct node { unsigned char v; short w; struct node *next; };
struct st s;
struct node nodes[3];
struct node *h = nodes;
struct node **hp = &h;
unsigned char sa;
short sb;
signed char sc[3];
short t;
unsigned char nv[3];

static void update(struct st *p, unsigned char k)
{
    p->a += k;
    p->b -= (short)(k * 300);
    p->b >>= 1;
    p->c[k % 3] |= (signed char)k;
    p->c[(k + 1) % 3] ^= -3;
    p->c[k / 4] += 5;
    p->c[k % 3 + 0]++;
    t += p->b / (p->a | 1);
}

void main(void)
{
    unsigned char i;
    struct st *p = &s;
    for (i = 0; i < 9; i++) {
        update(p, i);
        (*hp)[i % 3].v += 3;
        (*hp)[i / 3].v++;
        (*hp)[i % 3].v ^= i;
    }
    sa = s.a;
    sb = s.b;
    for (i = 0; i < 3; i++) {
        sc[i] = s.c[i];
        nv[i] = nodes[i].v;
    }
    for (;;) ;
}
