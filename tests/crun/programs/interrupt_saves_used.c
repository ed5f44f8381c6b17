/* An interrupt function without inline assembly that works through a pointer (FSR) and
   with signed comparisons of ints (the temporaries) saves and restores
   them: main does the same kind of work, and its values must be the host's. The
   interrupts come 401 cycles apart (each after the one before has returned) and land on
   many offsets of main's loop, which runs on well past the last of them (the interrupt's
   counters are what it makes of all 80). */
/* dump: sum:2 lows:1 highs:1 big:4 arr:8 */
/* sim: --irq=3000,3401,3802,4203,4604,5005,5406,5807,6208,6609,7010,7411,7812,8213,8614,9015,9416,9817,10218,10619,11020,11421,11822,12223,12624,13025,13426,13827,14228,14629,15030,15431,15832,16233,16634,17035,17436,17837,18238,18639,19040,19441,19842,20243,20644,21045,21446,21847,22248,22649,23050,23451,23852,24253,24654,25055,25456,25857,26258,26659,27060,27461,27862,28263,28664,29065,29466,29867,30268,30669,31070,31471,31872,32273,32674,33075,33476,33877,34278,34679 */
/* expect: ticks:1=80 isr_arr:4=0x34200C48 isr_neg:1=23 isr_sum:2=0x00D8 */
volatile unsigned char intcon @ 0x0B;
unsigned char ticks;
unsigned char arr[8];
unsigned char isr_arr[4];
int sum, isr_v;
unsigned char lows, highs, isr_neg;
unsigned long big;
int isr_sum;

void interrupt isr(void)
{
  unsigned char *q;
  ticks = ticks + 1;
  q = &isr_arr[ticks & 3];
  *q = *q + ticks;
  isr_v = (int)*q - 50;
  if (isr_v < -10) isr_neg = isr_neg + 1;
  if (isr_v > isr_sum) isr_sum = isr_sum + isr_v;
  else isr_sum = isr_sum - 3;
  intcon = intcon & 0xFD;
}

void main(void)
{
  unsigned char i, *p;
  int v;
  intcon = 0x90;
  for (i = 0; i < 160; i++) {
    p = &arr[i & 7];
    *p = *p + i;
    v = (int)*p - 100;
    if (v < -20) lows = lows + 1;
    if (v > 20) highs = highs + 1;
    sum = sum + v;
    big = big + (unsigned long)sum * 13;
  }
  intcon = 0;
  for (;;) ;
}
