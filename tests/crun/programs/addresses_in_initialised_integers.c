/* Integers of every width whose initial value is an address made a number
   ((unsigned long)&x): globals, elements, members and constant tables. Each holds the
   address, its bytes above the address's zero, and a pointer made of it again reaches
   the object, in whichever bank it lies. */
/* dump: a:2 b:2 c:1 ok:2 */
bank2 unsigned char a[2];
bank3 unsigned char b[2];
unsigned char c;
unsigned int ok;
#ifdef __QELC__
typedef unsigned long u32;
typedef unsigned short long u24;
typedef unsigned int u16;
#else
typedef unsigned long u32;
typedef unsigned long u24;
typedef unsigned long u16;
#endif
u32 la = (u32)&a[1];
u24 sb = (u24)&b[0];
u16 wc = (u16)&c;
u32 lt[2] = { (u32)&c, (u32)&b[1] };
struct { unsigned char k; u32 at; } ls = { 7, (u32)&a[0] };
const u32 ctab[2] = { (u32)&a[0], (u32)&b[1] };
const u24 cs = (u24)&a[1];

void check(unsigned char k, int holds) { if (holds) ok |= 1u << k; }

void main(void)
{
  unsigned char i = 1;
  a[0] = 1; a[1] = 2; b[0] = 3; b[1] = 4; c = 5;
  check(0, la == (u32)&a[1]);
  check(1, sb == (u24)&b[0]);
  check(2, wc == (u16)&c);
  check(3, lt[0] == (u32)&c && lt[i] == (u32)&b[1]);
  check(4, ls.at == (u32)&a[0] && ls.k == 7);
  check(5, ctab[0] == (u32)&a[0] && ctab[i] == (u32)&b[1]);
  check(6, cs == (u24)&a[1]);
  *(unsigned char *)la += 0x10;
  *(unsigned char *)sb += 0x20;
  *(unsigned char *)wc += 0x30;
  *(unsigned char *)lt[i] += 0x40;
  *(unsigned char *)ls.at += 0x50;
  *(unsigned char *)ctab[i - 1] += 0x60;
  *(unsigned char *)cs += 0x70;
  for (;;) ;
}
