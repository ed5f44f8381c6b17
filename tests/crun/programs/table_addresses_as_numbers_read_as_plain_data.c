/* A constant table's address made an integer and the integer made a pointer to plain
   (not const) data: the reads reach the table's bytes, words, longs and structure
   members, at offsets worked on the integer, from a long, from a variable that holds
   data addresses as well, and through a parameter (the address made a number straight
   in the argument). */
/* dump: rc:4 ri:4 rl:8 rp:4 rm:1 */
#ifdef __QELC__
typedef unsigned int PN; typedef unsigned long PL; typedef int i16; typedef long i32;
#else
typedef unsigned long PN; typedef unsigned long PL; typedef short i16; typedef int i32;
#endif
struct rec { i32 c; i16 b; unsigned char a; };
const unsigned char tc[] = { 1, 2, 3, 0x2C, 5 };
const i16 ti[] = { -300, 0x1234, 7 };
const i32 tl[] = { -70000L, 0x12345678L };
const struct rec tr = { 100000L, -2, 9 };
unsigned char rc[4], rp[4], rm;
i16 ri[2];
i32 rl[2];
PN one = 1, w;
unsigned char k = 2, sel;

static unsigned char byte_at(PN at) { return *(unsigned char *)at; }
static unsigned char byte_after(PN at) { return *(unsigned char *)(at + 1); }

void main(void) {
  unsigned char i;
  PL lw;
  w = (PN)&tc[3];
  rc[0] = *(unsigned char *)w;
  rc[1] = *(unsigned char *)(w + 1);
  rc[2] = *(unsigned char *)(w - k);
  lw = (PL)&tc[0];
  rc[3] = *(unsigned char *)lw;
  w = (PN)&ti[1];
  ri[0] = *(i16 *)w;
  ri[1] = *(i16 *)(w * one + sizeof(i16));
  w = (PN)&tl[0];
  rl[0] = *(i32 *)w;
  rl[1] = *(i32 *)(w + sizeof(i32));
  rp[0] = byte_at((PN)&tc[4]);
  rp[1] = byte_at((PN)&rc[0]);
  rp[2] = byte_after(w + k);
  w = (PN)&tr;
  rp[3] = ((struct rec *)w)->a + (unsigned char)((struct rec *)w)->b;
  for (i = 0; i < 2; i++) {
    w = i == sel ? (PN)&tc[1] : (PN)&rc[2];
    rm += *(unsigned char *)w;
  }
  for (;;) ;
}
