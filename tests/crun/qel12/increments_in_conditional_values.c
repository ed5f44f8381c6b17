/* Increments of a pointer target whose value is used inside "?:", "&&", "||" and a comma,
   through pointers that reach two objects, and data and program memory alike, in the
   space of Q12A: bytes, a word and a long. */
/* dump: b1:1 b2:1 w1:2 l1:4 rb:1 rw:2 rl:4 v:1 */
unsigned char b1 = 5, b2 = 1;
short w1 = 300;
long l1 = 0x0000FFFFL;
const unsigned char cb = 9;
unsigned char x = 1, v, never;
unsigned char rb;
short rw;
long rl;

static unsigned char cond(unsigned char *p) { return x ? (*p)++ : 0; }
static unsigned char both(unsigned char *p)
{
    unsigned char r = x && --(*p);
    return r + (!x || (*p)--);
}
static unsigned char comma(unsigned char *p)
{
    switch ((v++, (*p)--)) {
    case 4: return 1;
    default: return (v++, ++(*p));
    }
}
static unsigned char mixed(const unsigned char *q) { return x ? (*(unsigned char *)q)++ : 0; }
static short word_comma(short *p) { return (v++, (*p)++); }
static long long_comma(long *p) { return (v++, (*p)--); }

void main(void)
{
    rb = cond(&b1) + cond(&b2);
    rb += both(&b1) + both(&b2);
    rb += comma(&b1) + comma(&b2);
    rb += mixed(&b1);
    if (never)
        rb += mixed(&cb);
    rw = word_comma(&w1);
    rl = long_comma(&l1);
    for (;;) ;
}
