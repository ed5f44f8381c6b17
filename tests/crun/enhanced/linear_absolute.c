/* Absolute objects larger than a bank live in linear memory: one given by its banked
   address (bank 1's first byte), one by its linear address; the banks lose the bytes
   they cover, and a linear array, the frames and small variables are placed around them. */
/* dump: s:2 t:2 u:2 first:1 last:1 */
unsigned char at_bank[120] @ 0xA0;
unsigned int at_linear[50] @ 0x2140;
unsigned char placed[100];
unsigned int s, t, u;
unsigned char first, last;

void main(void) {
  unsigned char i;
  for (i = 0; i < 120; i++) at_bank[i] = (unsigned char)(i * 3);
  for (i = 0; i < 50; i++) at_linear[i] = (unsigned int)(i * 500u + 1);
  for (i = 0; i < 100; i++) placed[i] = (unsigned char)(255 - i);
  s = t = u = 0;
  for (i = 0; i < 120; i++) s += at_bank[i];
  for (i = 0; i < 50; i++) t += at_linear[i];
  for (i = 0; i < 100; i++) u += placed[i];
  first = at_bank[0];
  last = at_bank[119];
  for (;;) ;
}
