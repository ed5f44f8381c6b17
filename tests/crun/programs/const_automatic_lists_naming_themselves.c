/* dump: pairs:2 nodes:2 rings:2 sizes:2 plain:2 calls:2 */
/* A const automatic object whose braced list computes a value at run time (the address
   of an automatic object, a parameter, a call) stays automatic although the driver keeps
   const automatic lists static: the values of the list that name the object itself mean
   the automatic object too (its own elements and members, its size), in arrays,
   structures and arrays of structures. A list of constants alone that names the object
   keeps it static. */
struct node { const struct node *next; int value; };
struct link { const void *self; const int *at; char tag; };

int pairs, nodes, rings, sizes, plain, calls;

static int count(int v) { calls++; return v + 3; }

static int pair_of_addresses(int p)
{
    void * const self[2] = {&self[1], &p};
    return (self[0] == (const void *)&self[1]) + *(int *)self[1] * 2 + (*(void * const *)self[0] == &p) * 100;
}

static int node_of_itself(int k)
{
    const struct node n = {&n, count(k)};
    const struct node *q = n.next->next;
    return (q == &n) + q->value * 4;
}

static int ring_of_links(int k)
{
    int here = k * 5;
    const struct link ring[3] = {{&ring[1], &here, 'a'}, {&ring[2], 0, (char)count(1)}, {ring, &here, 'c'}};
    const struct link *l = &ring[0];
    int sum = 0, i;
    for (i = 0; i < 4; i++) {
        sum = sum * 3 + l->tag + (l->at ? *l->at : 0);
        l = (const struct link *)l->self;
    }
    return sum + (l == &ring[1]) * 1000;
}

static int sizes_of_itself(int k)
{
    const int v[4] = {k, (int)(sizeof v > sizeof v[0]) + 10, (int)(sizeof v / sizeof v[0]), count(k)};
    return v[0] + v[1] * 3 + v[2] * 5 + v[3] * 7;
}

static int constants_only(void)
{
    const void * const only[2] = {&only[1], &only[0]};
    return (only[0] == (const void *)&only[1]) + (only[1] == (const void *)&only[0]) * 2 +
           (*(const void * const *)only[0] == (const void *)&only[0]) * 4;
}

void main(void)
{
    pairs = pair_of_addresses(7) * 3 + pair_of_addresses(-2);
    nodes = node_of_itself(4) + node_of_itself(9) * 7;
    rings = ring_of_links(2);
    sizes = sizes_of_itself(6);
    plain = constants_only() + constants_only() * 8;
    for (;;) ;
}
