/* Increments and decrements of a pointer target whose value is used inside "?:", "&&",
   "||" and a comma (returned, stored, switched on): through pointers that reach one
   object, objects in two banks, and data and program memory alike; bytes and words,
   before and after the change (longs: long_increments_in_conditional_values.c). */
/* dump: b1:1 b2:1 w1:2 w2:2 rb:1 rw:2 rs:2 v:1 */
unsigned char b1 = 5;
bank2 unsigned char b2 = 1;
short w1 = 300;
bank2 short w2 = -1;
const unsigned char cb = 9;
const short cw = 9;
unsigned char x = 1, v, never;
unsigned char rb;
short rw, rs;

static unsigned char one(unsigned char *p) { return x ? (*p)++ : 0; }
static unsigned char both_and(unsigned char *p) { return x && --(*p); }
static unsigned char both_or(unsigned char *p) { return !x || (*p)--; }
static unsigned char both_comma(unsigned char *p) { return (v++, ++(*p)); }
static unsigned char both_switch(unsigned char *p)
{
    switch ((v++, (*p)--)) {
    case 4: return 1;
    default: return 2;
    }
}
static unsigned char mixed(const unsigned char *q) { return x ? (*(unsigned char *)q)++ : 0; }
static short word_cond(short *p) { return x ? (*p)-- : 7; }
static short word_comma(short *p) { return (v++, (*p)++); }
static short word_and(short *p) { rs += (v++, --(*p)); return x && (*p)++; }
static short word_mixed(const short *q) { return (v++, (*(short *)q)++); }

static void flip(void) { x = !x; }

static void bytes(void)
{
    rb = one(&b1); flip();
    rb += one(&b1); flip();
    rb += both_and(&b1) + both_and(&b2); flip();
    rb += both_or(&b1) + both_or(&b2); flip();
    rb += both_comma(&b1) + both_comma(&b2);
    rb += both_switch(&b1) + both_switch(&b2);
    rb += mixed(&b1);
    if (never)
        rb += mixed(&cb);
}

static void words(void)
{
    rw = word_cond(&w1) + word_cond(&w2); flip();
    rw += word_cond(&w1) + word_comma(&w1) + word_comma(&w2);
    rw += word_and(&w1) + word_and(&w2); flip();
    rw += word_and(&w2) + word_mixed(&w1);
    if (never)
        rw += word_mixed(&cw);
}

void main(void)
{
    bytes();
    words();
    for (;;) ;
}
