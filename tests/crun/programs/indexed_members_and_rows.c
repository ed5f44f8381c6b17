/* Members of structures in an array at a variable index (a byte, a word and a long
   member, read and written; a byte through a pointer too), and elements of a
   two-dimensional array at two variable indexes. */
/* dump: tag:1 sum:2 big:4 cell:1 grid:6 */
struct item { unsigned char tag; unsigned short count; long big; } items[2];
unsigned char grid[2][3];
unsigned char i = 1, j = 2, tag, cell;
unsigned short sum;
long big;
static void set(struct item *p, unsigned char k, unsigned char v) { p[k].tag = v; }
static unsigned char tag_of(struct item *p, unsigned char k) { return p[k].tag; }
static void members(void)
{
    items[i].big = -70000L;
    set(items, i, 0x5A);
    items[i].count = 0x1234;
    items[0].count = 7;
    tag = tag_of(items, i) ^ items[i].tag + 1;
    sum = items[i].count + items[i - 1].count;
    big = items[i].big;
}
static void rows(void)
{
    grid[i][j] = 9;
    grid[i - 1][j - 1] = grid[i][j] + 1;
    cell = grid[i][j] * 2 + grid[0][1];
}
void main(void)
{
    members();
    rows();
    for (;;) ;
}
