/* f sums the v fields along the node list plus g; pick returns GREEN (5) for nonzero x. */
struct node { struct node *next; int v; unsigned char tag[4]; };
enum colour { RED, GREEN = 5 };
static struct node head;
int g;
int f(int a, struct node *n)
{
  int s = a;
  while (n) { s += n->v; n = n->next; }
  return s + g;
}
enum colour pick(int x) { return x ? GREEN : RED; }
