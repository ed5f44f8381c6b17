/* Initial values that hold addresses, which the linker fixes: of objects, elements,
   strings and functions, in globals, statics, arrays and structures; the program reads
   through each of them. */
/* dump: r:8 w:4 c:4 f:2 n:2 */
unsigned char x = 5, y = 6;
unsigned char bytes[6] = {11, 12, 13, 14, 15, 16};
short words[4] = {1000, 2000, 3000, 4000};
const unsigned char table[4] = {21, 22, 23, 24};
unsigned char *px = &x;
unsigned char *ptrs[3] = {&y, &bytes[4], &x};
short *pw = &words[2];
const char *greeting = "hello";
const char *names[3] = {"ab", "cde", "f"};
const unsigned char *pt = &table[1];
int twice(int v) { return 2 * v; }
int plus3(int v) { return v + 3; }
int (*op)(int) = twice;
int (*ops[2])(int) = {plus3, twice};
struct link { unsigned char val; struct link *next; };
struct link second = {42, 0};
struct link first = {17, &second};
struct label { unsigned char n; const char *text; };
struct label one = {1, "one"}, two = {2, "two"};
unsigned char r[8]; short w[2]; unsigned char c[4]; int f; unsigned char n[2];
unsigned char counted(void)
{
    static unsigned char calls;
    static unsigned char *where = &calls;
    return ++*where;
}
void main(void)
{
    unsigned char k;
    r[0] = *px;
    r[1] = *ptrs[0];
    r[2] = *ptrs[1];
    r[3] = ptrs[2][0] + y;
    r[4] = first.next->val;
    r[5] = first.val + first.next->val;
    r[6] = *pt;
    counted();
    r[7] = counted();
    w[0] = *pw;
    w[1] = pw[1] - pw[-2];
    c[0] = greeting[1];
    c[1] = names[1][2];
    c[2] = one.text[2];
    c[3] = one.text[1] + two.text[2] + two.n;
    k = 1;
    f = op(10) + ops[0](k) + ops[1](100);
    n[0] = names[k][0];
    n[1] = pt[2];
    for (;;) ;
}
