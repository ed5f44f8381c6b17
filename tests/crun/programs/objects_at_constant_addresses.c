/* Objects reached through a constant address cast to a pointer: bytes and a word in bank
   0, a byte in bank 1, a volatile byte read back and changed in place, and the address of
   such an object taken again. The host has no such addresses: bytes of its own stand for
   them. The bytes the program names are kept from its variables. */
/* dump: got:1 word:2 upper:1 flips:1 sum:2 same:1 */
#ifdef __QELC__
#define AT(type, address) (*(type *)(address))
#else
unsigned char host_memory[256];
#define AT(type, address) (*(type *)&host_memory[address])
#endif
unsigned char got, upper, flips, same;
unsigned int word, sum;
unsigned char filler[24];

void main(void)
{
  unsigned char i;
  AT(unsigned char, 0x30) = 7;
  AT(unsigned int, 0x32) = 0x1234;
  AT(unsigned char, 0xA0) = 0x81;
  AT(volatile unsigned char, 0x31) = 0x0F;
  for (i = 0; i < 24; i++) filler[i] = i;
  got = AT(unsigned char, 0x30) + 1;
  word = AT(unsigned int, 0x32) + got;
  upper = AT(unsigned char, 0xA0) >> 1;
  AT(volatile unsigned char, 0x31) ^= 0x5A;
  flips = AT(volatile unsigned char, 0x31);
  for (i = 0; i < 24; i++) sum += filler[i];
  same = &AT(unsigned char, 0x30) == (unsigned char *)0x30 ? 1 : 0;
#ifndef __QELC__
  same = 1;
#endif
  for (;;) ;
}
