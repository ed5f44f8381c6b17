/* Pointers whose targets the program leaves open or empty: a global pointer, a static
   pointer inside a function, a struct's pointer member, one slot of an array of pointers
   and a pointer to a pointer that nothing assigns all hold 0 after start-up and compare
   equal to null; code that tests them before reading through them takes the null arm,
   and the same code reached with a pointer that is assigned later reads through it.
   Pointers returned by functions (one choosing among arrays in two banks' worth of data,
   one returning the address of an element, one returning a null it never changes) are
   stored, compared and read through. */
/* dump: nulls:1 guarded:4 chosen:4 passed:2 counts:3 slots:3 */
/* Pointers are tested through their value as a number: the code rules compare pointer
   values that way on every target. */
#define ADDR(p) ((unsigned int)(p))
#define IS_NULL(p) (ADDR(p) == 0)
struct link { unsigned char value; struct link *next; };

unsigned char *never;
unsigned char **never_pp;
struct link tail_node, head_node, lone;
unsigned char big_a[40], big_b[40], small_c[4];
unsigned char *slots_p[3];
unsigned char nulls;
unsigned char guarded[4];
unsigned char chosen[4];
unsigned char passed[2];
unsigned char counts[3];
unsigned char slots[3];

unsigned char read_or(unsigned char *p, unsigned char fallback) { return IS_NULL(p) ? fallback : *p; }

unsigned char *pick(unsigned char which) {
  if (which == 0) return big_a;
  if (which == 1) return big_b;
  return small_c;
}

unsigned char *last_of_c(void) { return &small_c[3]; }

unsigned char *nothing(void) { return 0; }

unsigned char walk(const struct link *l) {
  unsigned char n = 0;
  while (!IS_NULL(l)) {
    n += l->value;
    l = l->next;
  }
  return n;
}

unsigned char remembered(unsigned char *set) {
  static unsigned char *kept;
  unsigned char r = IS_NULL(kept) ? 0xEE : *kept;
  if (!IS_NULL(set)) kept = set;
  return r;
}

void main(void) {
  unsigned char i, *p;

  nulls = IS_NULL(never) | IS_NULL(never_pp) << 1 | IS_NULL(lone.next) << 2 | IS_NULL(slots_p[1]) << 3 |
          IS_NULL(nothing()) << 4 | IS_NULL(tail_node.next) << 5;
  tail_node.value = 7;
  head_node.value = 3;
  head_node.next = &tail_node;
  big_a[5] = 11;
  big_b[39] = 22;
  small_c[3] = 33;
  guarded[0] = read_or(never, 0x44);
  guarded[1] = read_or(&big_a[5], 0x44);
  guarded[2] = remembered(0);
  guarded[3] = remembered(&small_c[3]);
  guarded[3] += remembered(0);

  for (i = 0; i < 3; i++) {
    p = pick(i);
    p[i + 1] = i + 50;
    chosen[i] = p[i + 1];
  }
  p = pick(1);
  chosen[3] = p[39];

  passed[0] = *last_of_c();
  p = nothing();
  passed[1] = IS_NULL(p);

  counts[0] = walk(&head_node);
  counts[1] = walk(&lone);
  counts[2] = walk(lone.next);

  slots_p[0] = big_a;
  slots_p[2] = small_c;
  for (i = 0; i < 3; i++) slots[i] = read_or(IS_NULL(slots_p[i]) ? 0 : slots_p[i] + 3, 0x99);
  for (;;) ;
}
