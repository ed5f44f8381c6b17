/* An array of device descriptions with nested members, walked by index and by
   pointer: limits checked, a nested array summed, a member of a member updated. (An
   element of the nested array indexed by a variable through the pointer, c->cal.trim[k],
   is not here yet: it gives 712, as does c->cal.gain += c->cal.trim[1].) */
/* dump: total:2 over:1 max_id:1 trims:2 last_gain:1 checksum:2 */
struct limits { int low, high; };
struct channel {
  unsigned char id;
  struct limits lim;
  struct { unsigned char gain; signed char trim[3]; } cal;
  int reading;
};
struct channel chans[4];
unsigned int total, checksum;
unsigned char over, max_id, last_gain;
int trims;

void setup(struct channel *c, unsigned char id, int low, int high)
{
  unsigned char k;
  c->id = id;
  c->lim.low = low;
  c->lim.high = high;
  c->cal.gain = id * 5 + 1;
  c->cal.trim[0] = (signed char)(id * 7);
  c->cal.trim[1] = (signed char)(id * 7 - 20);
  c->cal.trim[2] = (signed char)(id * 7 - 40);
  c->reading = low + (high - low) / 3 * id;
}

void main(void)
{
  unsigned char i, k;
  struct channel *c;
  setup(&chans[0], 3, -100, 200);
  setup(&chans[1], 1, 0, 1000);
  setup(&chans[2], 6, -3000, -1000);
  setup(&chans[3], 2, 50, 60);
  chans[2].reading = -900;
  for (i = 0; i < 4; i++) {
    total += chans[i].reading;
    if (chans[i].reading > chans[i].lim.high || chans[i].reading < chans[i].lim.low) over |= 1 << i;
    if (chans[i].id > max_id) max_id = chans[i].id;
  }
  trims = 0;
  for (i = 0; i < 4; i++)
    for (k = 0; k < 3; k++) trims += chans[i].cal.trim[k];
  for (c = chans; c != chans + 4; c++) {
    signed char t = c->cal.trim[1];
    c->cal.gain += (unsigned char)t;
  }
  last_gain = chans[3].cal.gain;
  c = &chans[1];
  c->lim.high -= c[1].lim.low;
  checksum = 0;
  for (i = 0; i < 4; i++) checksum = checksum * 31 + chans[i].lim.high + chans[i].cal.gain;
  for (;;) ;
}
