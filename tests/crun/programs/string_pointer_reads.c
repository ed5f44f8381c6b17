/* Strings read through pointers to const char: a local pointer walked, strings given to
   functions that walk them, index them by a byte, a signed byte (below zero too) and an
   int, and read at a constant offset; a global pointer, a pointer moved on and passed. */
/* dump: walk:1 len:1 idx:1 back:1 wid:1 third:1 moved:1 */
const char *msg = "qel12";
unsigned char walk, len, idx, back, wid, third, moved;
unsigned char k = 3;
static unsigned char length(const char *s)
{
    unsigned char n = 0;
    while (*s++)
        n++;
    return n;
}
static unsigned char index_at(const char *s, unsigned char i) { return s[i]; }
static unsigned char before(const char *s, signed char d) { return s[d]; }
static unsigned char wide(const char *s, unsigned int w) { return s[w + 1]; }
static unsigned char at_three(const char *s) { return s[3]; }
void main(void)
{
    const char *p = "abc";
    while (*p) {
        walk += *p;
        p++;
    }
    len = length("hello") + length(msg);
    idx = index_at("wxyz", k);
    back = before(msg + 4, -2) + before(msg, 1);
    wid = wide("0123456", k);
    third = at_three(msg);
    moved = length(msg + 3) + *(msg + k);
    for (;;) ;
}
