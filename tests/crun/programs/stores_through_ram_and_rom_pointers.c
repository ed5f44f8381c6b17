/* Stores at an offset through pointers to const that reach both data and program memory,
   cast to pointers to their types (only ever given a data address when they store):
   bytes, words and longs, at a constant, a byte and an int offset and at none, plain and
   compound stores, the cast of a moved pointer as well. */
/* dump: b:4 w:6 distant:2 l0:4 l1:4 q:2 */
unsigned char b[4] = {1, 2, 3, 4};
short w[3] = {0x1234, 0x5678, 0x1111};
bank2 short distant = 0x0102;
long l0 = 0x11223344L, l1 = 0x55667788L;
const unsigned char cb[4] = {9, 8, 7, 6};
const short cw[2] = {7, 6};
const long cl[2] = {5, 4};
unsigned char k = 1;
unsigned short kw = 2;
short q;

static void bytes(const unsigned char *p)
{
    q += p[1];
    if (p == cb)
        return;
    ((unsigned char *)p)[k] = 0x55;
    *((unsigned char *)p + 2) = 0x66;
    ((unsigned char *)p)[kw + 1] += 0x10;
    *(unsigned char *)p ^= 0x80;
}
static void words(const short *p)
{
    q += p[0];
    if (p == cw)
        return;
    ((short *)p)[k] = 0x5AA5;
    *((short *)p + 2) = -3;
    *(short *)(p + 2) += 0x0104;
    ((char *)p)[kw - 1] = 0x77;
    ((short *)p)[k - 1] -= 0x1001;
}
static void word_far(const short *p)
{
    q += *p;
    if (p == &distant)
        *(short *)p += 0x0101;
}
static void longs(const long *p)
{
    q += (short)*p;
    if (p == cl)
        return;
    *(long *)p = -5;
    ((long *)p)[k - 1] += 0x01020304L;
    ((unsigned char *)p)[kw + 1] = 0x99;
}
void main(void)
{
    bytes(cb);
    bytes(b);
    words(cw);
    words(w);
    word_far(&distant);
    word_far(cw + 1);
    longs(cl);
    longs(&l0);
    longs(&l1);
    for (;;) ;
}
