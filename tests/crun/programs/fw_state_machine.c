/* A receiver's state machine over an enum, driven by a byte stream through a switch:
   frames of a start byte, a length, data and a sum; bad frames are counted. */
/* dump: good:1 bad:1 last_sum:1 state_end:1 payload:2 visits:2 */
enum rx_state { RX_IDLE, RX_LEN, RX_DATA, RX_SUM, RX_COUNT };
const unsigned char stream[] = {
  0x7E, 3, 0x10, 0x20, 0x30, 0x60,   /* good */
  0x55,                              /* noise while idle */
  0x7E, 2, 0xFF, 0x02, 0x00,         /* bad sum */
  0x7E, 0,                           /* empty frame: sum follows at once */
  0x00,
  0x7E, 9,                           /* too long: dropped */
  0x7E, 1, 0xAB, 0xAB };
unsigned char good, bad, last_sum, state_end;
unsigned int payload, visits;
unsigned char seen[RX_COUNT];
enum rx_state state;
unsigned char len, sum;

void step(unsigned char c)
{
  seen[state]++;
  switch (state) {
  case RX_IDLE:
    if (c == 0x7E) { state = RX_LEN; sum = 0; }
    break;
  case RX_LEN:
    if (c > 4) { bad++; state = RX_IDLE; break; }
    len = c;
    state = len ? RX_DATA : RX_SUM;
    break;
  case RX_DATA:
    sum += c;
    payload += c;
    if (--len == 0) state = RX_SUM;
    break;
  case RX_SUM:
    if (c == sum) { good++; last_sum = sum; } else bad++;
    state = RX_IDLE;
    break;
  default:
    state = RX_IDLE;
  }
}

void main(void)
{
  unsigned char i;
  state = RX_IDLE;
  for (i = 0; i < sizeof stream; i++) step(stream[i]);
  state_end = state;
  visits = 0;
  for (i = 0; i < RX_COUNT; i++) visits = visits * 7 + seen[i];
  for (;;) ;
}
