/* A table of command handlers indexed by a command byte, as a serial protocol does:
   the byte is checked against the table's size, the handler is called with an argument
   and its result collected; an unknown command goes to a default handler. */
/* dump: reg:1 replies:2 unknown:1 acc:2 calls:1 twice:1 */
typedef unsigned char (*handler)(unsigned char);
unsigned char reg, unknown, calls;
unsigned int replies, acc;
unsigned char twice;

unsigned char cmd_nop(unsigned char a) { calls++; return a; }
unsigned char cmd_set(unsigned char a) { calls++; reg = a; return 0; }
unsigned char cmd_add(unsigned char a) { calls++; reg += a; return reg; }
unsigned char cmd_shl(unsigned char a) { calls++; reg <<= a & 7; return reg; }
unsigned char cmd_bad(unsigned char a) { calls++; unknown++; return 0xEE ^ a; }

handler table[4];

/* a qualified function pointer, as a parameter, is called as any other */
unsigned char call_twice(handler const h, unsigned char a) { return h(h(a)); }

unsigned char dispatch(unsigned char cmd, unsigned char arg)
{
  const handler h = cmd < sizeof table / sizeof table[0] ? table[cmd] : cmd_bad;
  return h(arg);
}

void main(void)
{
  const unsigned char script[] = { 1, 9, 2, 4, 3, 2, 7, 1, 0, 5, 2, 0xF0, 3, 1 };
  unsigned char i;
  table[0] = cmd_nop;
  table[1] = cmd_set;
  table[2] = cmd_add;
  table[3] = cmd_shl;
  for (i = 0; i < sizeof script; i += 2) {
    unsigned char r = dispatch(script[i], script[i + 1]);
    replies = replies * 3 + r;
    acc += (unsigned int)r << (i & 7);
  }
  twice = call_twice(table[2], 5);
  for (;;) ;
}
