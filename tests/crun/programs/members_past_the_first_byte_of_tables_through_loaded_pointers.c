/* Members past an element's first byte of a constant table (and then of RAM) at a
   computed index through a pointer read out of a pointer to pointers ("(*cpp)[k].w",
   "(*cpp)[k].name[1]", in conditionals too): the pointer read, which may reach both
   memories, goes into a temporary under the two sums of index and member (712 before on
   every chip). */
/* dump: r:8 */
struct node { unsigned char v; int w; const char *name; };
const struct node tab[3] = {{1, 100, "ab"}, {2, -200, "cd"}, {3, 300, "ef"}};
const struct node *cp = tab;
const struct node **cpp = &cp;
struct node ram[2] = {{7, 70, "x"}, {8, 80, "y"}};
unsigned char k = 1, f = 1;
unsigned char r[8];

void main(void)
{
  r[0] = (unsigned char)(*cpp)[k].w;
  r[1] = (unsigned char)((*cpp)[k + 1].w >> 8);
  r[2] = (*cpp)[k].name[1];
  r[3] = (unsigned char)(f ? (*cpp)[k].w : (*cpp)[0].w);
  r[4] = (unsigned char)(f ? tab[k].w : ram[k].w);
  cp = (const struct node *)ram;
  r[5] = (unsigned char)(*cpp)[k].w;
  r[6] = (*cpp)[k].name[0];
  r[7] = (unsigned char)(!f ? (*cpp)[k].w : (*cpp)[0].w);
  for (;;) ;
}
