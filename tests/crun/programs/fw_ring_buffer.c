/* A ring buffer of structs (timestamped samples) with a power-of-two size: put, get,
   overflow counted, nested members read back. */
/* dump: dropped:1 taken:1 sum_value:2 last_stamp:2 min_chan:1 used_end:1 flags:1 */
#define RING 8
struct sample { unsigned char chan; struct { int value; unsigned int stamp; } data; };
struct ring { struct sample slot[RING]; unsigned char head, tail, used; };
struct ring rx;
unsigned char dropped, taken, min_chan, used_end, flags;
int sum_value;
unsigned int last_stamp;

unsigned char put(unsigned char chan, int value, unsigned int stamp)
{
  struct sample *s;
  if (rx.used == RING) { dropped++; return 0; }
  s = &rx.slot[rx.head];
  s->chan = chan;
  s->data.value = value;
  s->data.stamp = stamp;
  rx.head = (rx.head + 1) & (RING - 1);
  rx.used++;
  return 1;
}

unsigned char get(struct sample *out)
{
  if (!rx.used) return 0;
  *out = rx.slot[rx.tail];
  rx.tail = (rx.tail + 1) & (RING - 1);
  rx.used--;
  return 1;
}

void main(void)
{
  struct sample s;
  unsigned char i;
  min_chan = 0xFF;
  for (i = 0; i < 11; i++) flags = flags << 1 | put(i * 3 & 7, (int)i * -300 + 7, 60000u + i * 1000u);
  for (i = 0; i < 5; i++)
    if (get(&s)) { taken++; sum_value += s.data.value; last_stamp = s.data.stamp; if (s.chan < min_chan) min_chan = s.chan; }
  for (i = 0; i < 4; i++) put(i, i, i);
  while (get(&s)) { taken++; sum_value += s.data.value; last_stamp = s.data.stamp; if (s.chan < min_chan) min_chan = s.chan; }
  used_end = rx.used;
  for (;;) ;
}
