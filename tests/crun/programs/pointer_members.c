/* Pointers held in structure members, read and written through: a member of a named
   structure (*v.p, v.p[i], v.w[i]), a chain of links reached through a pointer
   (s->next->val, s->next->next->val) and a structure reached through a parameter. */
/* dump: r:6 t:4 u:2 buf:4 wb:6 */
struct node { unsigned char val; struct node *next; };
struct holder { unsigned char *p; short *w; unsigned char n; };
unsigned char buf[4] = {7, 8, 9, 10};
short wb[3] = {300, 400, 500};
struct node n3 = {99, 0}, n2 = {42, 0}, n1 = {11, 0};
struct holder v;
unsigned char r[6], t[4], k = 2; short u[2];
unsigned char second_value(struct node *s) { return s->next->val; }
unsigned char sum_from(const struct holder *h, unsigned char i) { return h->p[i] + h->p[i + 1]; }
void main(void)
{
    struct node *sp = &n1;
    n1.next = &n2;
    n2.next = &n3;
    v.p = buf;
    v.w = wb;
    v.n = 3;
    r[0] = *v.p;
    r[1] = v.p[k];
    r[2] = sp->next->val;
    r[3] = sp->next->next->val;
    r[4] = second_value(&n2);
    r[5] = sum_from(&v, 1);
    *v.p = 70;
    v.p[k + 1] += 5;
    sp->next->val = 43;
    sp->next->next->val ^= 0x0F;
    t[0] = n2.val;
    t[1] = n3.val;
    t[2] = second_value(sp);
    t[3] = v.p[v.n];
    u[0] = v.w[1];
    v.w[2] = u[0] + v.w[0];
    u[1] = *v.w;
    for (;;) ;
}
