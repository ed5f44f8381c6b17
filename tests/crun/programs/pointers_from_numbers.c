/* dump: r:5 */
/* Pointers that only ever hold a number cast to a pointer, each at an address in
   another bank, and one that holds a number known only at run time: a store through
   the pointer must reach the object placed at that address, whatever the pointer's
   width. The host has no such addresses: its pointers take the objects' own
   addresses. The 12-bit family's banks lie at other addresses. */
#ifdef _QEL12
unsigned char cell0 @ 0x18;
unsigned char cell1 @ 0x38;
unsigned char cell2 @ 0x58;
unsigned char cell3 @ 0x78;
enum { ADDRESS0 = 0x18, ADDRESS1 = 0x38, ADDRESS2 = 0x58, ADDRESS3 = 0x78 };
#else
unsigned char cell0 @ 0x40;
unsigned char cell1 @ 0xA0;
unsigned char cell2 @ 0x120;
unsigned char cell3 @ 0x1A0;
enum { ADDRESS0 = 0x40, ADDRESS1 = 0xA0, ADDRESS2 = 0x120, ADDRESS3 = 0x1A0 };
#endif
unsigned char r[5];
volatile unsigned int where = ADDRESS2;
#ifdef __QELC__
unsigned char *p0 = (unsigned char *)ADDRESS0;
unsigned char *p1 = (unsigned char *)ADDRESS1;
unsigned char *p2 = (unsigned char *)ADDRESS2;
unsigned char *p3 = (unsigned char *)ADDRESS3;
#define AT_WHERE ((unsigned char *)where)
#else
unsigned char *p0 = &cell0;
unsigned char *p1 = &cell1;
unsigned char *p2 = &cell2;
unsigned char *p3 = &cell3;
#define AT_WHERE (&cell2)
#endif
unsigned char *held;

void main(void) {
  *p0 = 5;
  *p1 = 6;
  *p2 = 7;
  *p3 = 8;
  r[0] = cell0;
  r[1] = cell1;
  r[2] = cell2;
  r[3] = cell3;
  held = AT_WHERE;
  *held = 9;
  r[4] = cell2;
  for (;;) ;
}
