/* A pointer made of a sum of numbers wider than itself ("(struct s *)(addr + 2 * k)"
   with addr an unsigned long holding an address): the sum moves the pointer made of the
   first number by the low bytes of the second, the only bytes of the sum that the
   address keeps (712 before on every chip: a pointer plus a four-byte offset). */
/* dump: r:8 */
struct s { unsigned char a; unsigned char b; };
struct s ss[3] = {{1, 2}, {3, 4}, {5, 6}};
unsigned char bytes[4] = {10, 20, 30, 40};
unsigned long addr, at;
long back = -1;
unsigned char k = 1;
unsigned char r[8];

void main(void)
{
  addr = (unsigned long)ss;
  at = (unsigned long)&bytes[3];
  ((struct s *)(addr + 2 * k))->a--;
  ((struct s *)(addr + 2UL * (k + 1)))->b += 10;
  *(unsigned char *)(at + back) ^= 0x0F;
  r[0] = ss[1].a;
  r[1] = ss[2].b;
  r[2] = bytes[2];
  r[3] = ((struct s *)(addr + 2 * k))->b;
  r[4] = *(unsigned char *)(at - 3L * k);
  r[5] = ((unsigned char *)(addr + k))[k]++;
  r[6] = ss[1].a;
  for (;;) ;
}
