/* An interrupt function's autos larger than a bank lie clear of those of main's tree in
   linear memory: an interrupt may come while main's large arrays hold their values.
   The interrupt function writes every byte of its own array at each interrupt. */
/* dump: r_main:2 r_inner:2 */
/* sim: --irq=1000,6000,11000,16000,21000,26000,31000,36000 */
/* expect: wrong:1=0 ticks:1=8 */
unsigned short r_main, r_inner;
unsigned char ticks, wrong;
volatile unsigned char k = 2;

void interrupt isr(void)
{
  unsigned char mine[110];
  unsigned char i;
  asm("bcf 0Bh,1");
  for (i = 0; i < sizeof mine; i++) mine[i] = 0xEE ^ i;
  for (i = 0; i < sizeof mine; i++)
    if (mine[i] != (0xEE ^ i)) wrong = 1;
  ticks++;
}

static unsigned short inner(unsigned char seed)
{
  unsigned char a[95];
  unsigned char i, round;
  unsigned short s = 0;
  for (i = 0; i < sizeof a; i++) a[i] = seed + i;
  for (round = 0; round < 6; round++)
    for (i = 0; i < sizeof a; i++) s += a[i];
  return s;
}

void main(void)
{
  unsigned char b[130];
  unsigned char i, round;
#ifdef __QELC__
  asm("movlw 090h");
  asm("movwf 0Bh");
#endif
  for (i = 0; i < sizeof b; i++) b[i] = 3 * i + k;
  r_inner = inner(k);
  for (round = 0; round < 8; round++)
    for (i = 0; i < sizeof b; i++) r_main += b[i] ^ round;
#ifdef __QELC__
  while (ticks < 8) ;
#endif
  for (;;) ;
}
