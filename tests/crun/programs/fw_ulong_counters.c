/* Unsigned long counters with carries through each byte: ticks added, uptime in
   seconds and milliseconds, wrap-around, a counter split into bytes. */
/* dump: ticks:4 ms:4 secs:4 wraps:1 hi:1 mid:2 diff:4 carry16:4 */
unsigned long ticks, ms, secs, diff, carry16;
unsigned char wraps, hi;
unsigned int mid;

void tick(unsigned int step)
{
  unsigned long before = ticks;
  ticks = (ticks + step) & 0xFFFFFFFFul;   /* the host's long may be wider */
  if (ticks < before) wraps++;
}

void main(void)
{
  unsigned int i;
  unsigned long start;
  ticks = 0xFFFFF000ul;
  for (i = 0; i < 40; i++) tick(250);
  ms = 0x00FFFFFFul;
  ms++;
  ms += 0xFFu;
  ms += 1;
  secs = ms / 1000;
  hi = (unsigned char)(ticks >> 24);
  mid = (unsigned int)(ticks >> 8);
  start = 0xFFFFFFF0ul;
  diff = ticks - start;
  carry16 = 0xFFFFul;
  carry16 += 1;
  carry16 <<= 8;
  carry16 += 0xFF00FFul;
  for (;;) ;
}
