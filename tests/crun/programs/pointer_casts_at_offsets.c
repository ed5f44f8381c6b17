/* Bytes and words stored and read at an offset through a pointer cast to a pointer of
   another type: one that reaches a single bank (one byte) and one that reaches two banks
   (two bytes on the 14-bit families), at a variable and at a constant offset, in plain
   and compound stores, the cast of a pointer moved first as well; and such a cast
   pointer moved and kept in a wider pointer. */
/* dump: w:4 n:4 distant:2 big:4 sum:1 word:2 */
short w[2] = {0x1234, 0x5678};
short n[2] = {0x1111, 0x2222};
bank2 short distant = 0x3333;
long big = 0x01020304L;
unsigned char sum;
short word;
unsigned char k = 1;
const char rom[2] = {3, 4};
char *moved;
const char *either;

static void put(short *r) { ((char *)r)[k] = 5; *((char *)r + 1) = 6; }
static void put_both(short *r) { ((unsigned char *)r)[k - 1] = 0x47; *((unsigned char *)r + 1) += 2; ((unsigned char *)r)[k]++; }
static unsigned char get(long *r) { return ((unsigned char *)r)[k] + *((unsigned char *)r + 3); }
static void put_word(long *r) { ((short *)r)[k] = -2; word = *((short *)r + 0); }
static void shifted(short *r)
{
    ((char *)(r + 1))[k] = 9;
    *(1 + (char *)r) = 8;
    k[(char *)r] += 1;
    *(unsigned char *)(r + 1) += 0x20;
    sum += ((char *)(r + 1))[1];
}
static void move(short *r)
{
    moved = (char *)r + 1;
    sum += *moved;
    either = (const char *)r + k;
    sum += *either;
}

void main(void)
{
    put(w);
    put(w + 1);
    put_both(n + 1);
    put_both(&distant);
    sum = get(&big);
    put_word(&big);
    move(w);
    shifted(n);
    moved = (char *)&distant;
    either = rom;
    sum += *moved + either[k];
    for (;;) ;
}
