/* An interrupt function that uses neither FSR nor the temporaries (it counts in a byte
   of its own and clears its flag through INTCON without inline assembly) saves only W,
   STATUS and PCLATH, while main's loop works through pointers (FSR) and with signed
   comparisons and a long multiplication (the temporaries): main's values must still be
   the host's. The interrupts come 97 cycles apart, so they land on every offset of the
   loop. */
/* dump: sum:2 lows:1 highs:1 big:4 arr:8 */
/* sim: --irq=3000,3097,3194,3291,3388,3485,3582,3679,3776,3873,3970,4067,4164,4261,4358,4455,4552,4649,4746,4843,4940,5037,5134,5231,5328,5425,5522,5619,5716,5813,5910,6007,6104,6201,6298,6395,6492,6589,6686,6783,6880,6977,7074,7171,7268,7365,7462,7559,7656,7753,7850,7947,8044,8141,8238,8335,8432,8529,8626,8723,8820,8917,9014,9111,9208,9305,9402,9499,9596,9693,9790,9887,9984,10081,10178,10275,10372,10469,10566,10663 */
/* expect: ticks:1=80 */
volatile unsigned char intcon @ 0x0B;
unsigned char ticks;
unsigned char arr[8];
int sum;
unsigned char lows, highs;
unsigned long big;

void interrupt isr(void)
{
  ticks = ticks + 1;
  intcon = intcon & 0xFD;
}

void main(void)
{
  unsigned char i, *p;
  int v;
  intcon = 0x90;
  for (i = 0; i < 120; i++) {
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
