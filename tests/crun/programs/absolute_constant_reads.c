/* Absolute constant objects read by C code, with no other constant table in the
   program: bytes at a variable and a constant index, words, a pointer into the table
   walked to its end, and a sum over a loop. */
/* dump: sum:2 mid:1 wsum:2 walked:2 */
const unsigned char gains[5] @ 0x400 = {7, 8, 9, 200, 0};
const unsigned short steps[3] @ 0x480 = {1000, 60000, 5};
unsigned int sum, walked;
unsigned short wsum;
unsigned char i, mid;

void main(void)
{
  const unsigned char *p;
  for (i = 0; i < 5; i++) sum = sum * 3 + gains[i];
  mid = gains[2];
  for (i = 0; i < 3; i++) wsum += steps[i];
  for (p = gains; *p; p++) walked += *p;
  for (;;) ;
}
