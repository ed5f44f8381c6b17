/* Pointers compared: into one RAM array (bounds of a walk), a one-byte RAM pointer
   against a pointer that may reach program memory, and each against null. */
/* dump: below:1 walked:1 same:1 differ:1 ordered:1 nulls:1 inside:1 mixed:1 */
unsigned char buf[12];
const unsigned char rom_text[] = "abc";
unsigned char below, walked, same, differ, ordered, nulls, inside, mixed;

unsigned char in_buf(const unsigned char *p)
{
  return p >= buf && p < buf + sizeof buf;
}

void main(void)
{
  unsigned char *p = buf, *end = buf + 12, *q;
  const unsigned char *any;
  unsigned char i;
  for (i = 0; i < 12; i++) buf[i] = i;
  while (p < end) { walked += *p; p += 3; }
  q = &buf[4];
  below = 0;
  if (q < p) below |= 1;
  if (q > buf) below |= 2;
  if (q <= &buf[4]) below |= 4;
  if (q != end) below |= 8;
  any = q;
  same = any == q;
  any = &buf[6];
  mixed = (q < any) | (any >= q) << 1 | (q == any) << 2 | (any != p) << 3 | (p > any) << 4;
  if (any < q) mixed |= 0x20;
  if (q <= any) mixed |= 0x40;
  any = rom_text;
  differ = any != q;
  ordered = (q == buf + 4) + (p == end);
  q = 0;
  nulls = (q == 0) | (any != 0) << 1 | (!p) << 2;
  inside = in_buf(&buf[3]) | in_buf(buf + 12) << 1 | in_buf(rom_text) << 2;
  for (;;) ;
}
