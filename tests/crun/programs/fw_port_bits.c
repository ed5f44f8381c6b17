/* Port registers handled through masks and shifts: pins set, cleared, toggled and
   tested, a field packed into and out of a register, a byte reversed and counted. */
/* dump: port_a:1 port_b:1 ctrl:2 field:1 rev:1 ones:1 tested:1 parity:1 shifted:2 wide:4 sbyte:1 */
#define PIN(n) (1u << (n))
#define FIELD_SHIFT 5
#define FIELD_MASK (0x7u << FIELD_SHIFT)
volatile unsigned char port_a, port_b;
volatile unsigned int ctrl;
unsigned char field, rev, ones, tested, parity;
unsigned int shifted;
unsigned long wide;
signed char sbyte;

unsigned char reverse(unsigned char b)
{
  b = (unsigned char)((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = (unsigned char)((b & 0xCC) >> 2 | (b & 0x33) << 2);
  b = (unsigned char)((b & 0xAA) >> 1 | (b & 0x55) << 1);
  return b;
}

void main(void)
{
  unsigned char i, n;
  port_a = 0x5A;
  port_a |= PIN(0) | PIN(7);
  port_a &= (unsigned char)~PIN(3);
  port_a ^= PIN(5);
  port_b = 0;
  for (i = 0; i < 8; i += 3) port_b |= (unsigned char)PIN(i);
  ctrl = 0xFFFF;
  ctrl = (ctrl & ~FIELD_MASK) | ((unsigned int)5 << FIELD_SHIFT & FIELD_MASK);
  ctrl &= ~(1u << 15);
  field = (unsigned char)((ctrl & FIELD_MASK) >> FIELD_SHIFT);
  rev = reverse(0x2D);
  n = port_a;
  ones = 0;
  while (n) { ones += n & 1; n >>= 1; }
  tested = 0;
  for (i = 0; i < 8; i++)
    if (port_a & (1 << i)) tested |= (unsigned char)(0x80 >> i);
  parity = port_b;
  parity ^= parity >> 4;
  parity ^= parity >> 2;
  parity ^= parity >> 1;
  parity &= 1;
  /* shifts whose count is computed, at each width */
  shifted = 0x8421;
  shifted >>= (port_b & 3) + 1;
  shifted <<= port_a >> 6;
  wide = 0x12345678ul;
  wide >>= parity + 9;
  wide <<= (port_a & 7) ^ 2;
  sbyte = -96;
  sbyte >>= port_b & 3;
  port_b <<= rev & 3;
  for (;;) ;
}
