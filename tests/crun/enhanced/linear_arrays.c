/* Arrays larger than a bank live in linear memory, across consecutive banks, and are
   reached through FSR0 at their linear addresses: filled and summed by a byte index
   (the index's carry goes into the address's high byte), read and written at constant
   indexes, beside small variables that keep their banks. */
/* dump: sum:2 sum2:2 first:1 last:1 edge:1 small:4 tally:1 */
unsigned char big[120];
unsigned char big2[100];
unsigned int sum, sum2;
unsigned char first, last, edge;
unsigned char small[4];
unsigned char tally;

void main(void) {
  unsigned char i;
  for (i = 0; i < sizeof small; i++) small[i] = (unsigned char)(0x40 + i);
  for (i = 0; i < sizeof big; i++) big[i] = (unsigned char)(i * 7 + 3);
  for (i = 0; i < sizeof big2; i++) big2[i] = (unsigned char)(200 - i);
  big[119] = 0xEE;
  big2[0] = 0x11;
  sum = 0;
  for (i = 0; i < sizeof big; i++) sum += big[i];
  sum2 = 0;
  for (i = 0; i < sizeof big2; i++) sum2 += big2[i];
  first = big[0];
  last = big[119];
  edge = big2[99];
  tally = 0;
  for (i = 0; i < sizeof big; i++)
    if (big[i] & 1) tally++;
  for (;;) ;
}
