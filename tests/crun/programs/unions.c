/* Unions seen through their members (bytes of a word and of a long, written through one
   member and read through another), a union in a struct, in an array of structs. */
/* dump: lo:1 hi:1 parts:4 halves:4 word_back:2 tag_sum:2 */
union word_bytes { unsigned short w; unsigned char b[2]; };
union long_parts { unsigned long l; unsigned short h[2]; unsigned char b[4]; };
struct tagged { unsigned char kind; union { unsigned char c; unsigned short s; } v; };

unsigned char lo, hi;
unsigned char parts[4];
unsigned short halves[2];
unsigned short word_back;
unsigned short tag_sum;

struct tagged items[3];

void main(void) {
  union word_bytes wb;
  union long_parts lp;
  unsigned char i;

  wb.w = 0x1234;
  lo = wb.b[0];
  hi = wb.b[1];
  wb.b[1] = 0xA5;
  word_back = wb.w;
  lp.l = 0x89ABCDEFUL;
  for (i = 0; i < 4; i++) parts[i] = lp.b[i];
  lp.b[0] = 1;
  halves[0] = lp.h[0];
  halves[1] = lp.h[1];

  items[0].kind = 1; items[0].v.c = 200;
  items[1].kind = 2; items[1].v.s = 1000;
  items[2].kind = 1; items[2].v.s = 0x0102;
  for (i = 0; i < 3; i++)
    tag_sum += items[i].kind == 1 ? items[i].v.c : items[i].v.s;
  for (;;) ;
}
