/* Pointers to const char that reach both memories: one function given strings and
   arrays in data memory, reading through the pointer walked, at an index and at a
   constant offset; a store through the pointer cast to a pointer to char (only ever
   given a data address); pointers compared and tested against null. */
/* dump: len:1 ch:1 second:1 sum:1 same:1 none:1 buf:4 */
char buf[4] = "ram";
const char *sel;
unsigned char len, ch, second, sum, same, none;
unsigned char k = 2;
static unsigned char length(const char *s)
{
    const char *e = s;
    while (*e)
        e++;
    return (unsigned char)(e - s);
}
static unsigned char pick(const char *s, unsigned char i) { return s[i]; }
static unsigned char next(const char *s) { return s[1]; }
static void poke(const char *s, char v) { *(char *)s = v; }
void main(void)
{
    len = length("rom") * 16 + length(buf);
    ch = pick(buf, k) + pick("xyz", k);
    second = next(buf) ^ next("pq");
    sel = k > 1 ? "str" : buf;
    sum = sel[0] + sel[k];
    same = (sel == buf) * 2 + (sel != 0);
    sel = buf;
    same = same * 4 + (sel == buf);
    none = sel == 0;
    poke(buf, 'R');
    for (;;) ;
}
