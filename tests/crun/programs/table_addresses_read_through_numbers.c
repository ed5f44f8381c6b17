/* A constant table's address made a number and the number made a pointer to plain
   (not const) bytes again, read straight through or kept in a pointer first: the read
   reaches the table, not the data memory at that number. The same number holds a data
   address as well, stored and read through: those reach the RAM. */
/* dump: ram:2 r:6 */
const unsigned char tab[] = { 11, 22, 33, 44 };
bank2 unsigned char ram[2] = { 55, 66 };
unsigned char r[6];
unsigned char key = 1;
#ifdef __QELC__
typedef unsigned int PI;
#else
typedef unsigned long PI;
#endif

PI number_of(const unsigned char *t) { return (PI)t; }

void main(void)
{
  PI w;
  unsigned char *p;
  w = (PI)&tab[3];
  r[0] = *(unsigned char *)w;
  w = number_of(&tab[1]);
  p = (unsigned char *)w;
  r[1] = *p;
  r[2] = p[1];
  w = key ? (PI)&ram[1] : (PI)&tab[0];
  *(unsigned char *)w |= 0x80;
  r[3] = *(unsigned char *)w;
  w = key ? (PI)&tab[2] : (PI)&ram[0];
  r[4] = *(unsigned char *)w;
  r[5] = *(unsigned char *)(w - 1);
  for (;;) ;
}
