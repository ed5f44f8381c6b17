/* An interrupt function that counts and changes only its own globals while main
   computes with W, the carry and data in several banks; main's results must not see it. */
/* dump: acc:1 carry:1 mix:1 b1:1 b2:1 b3:1 */
/* sim: --irq=100,197,294,391,488,585,682,779,876,973,1070,1167,1264,1361,1458,1555,1652,1749,1846,1943,2040,2137,2234,2331,2428,2525,2622,2719,2816,2913,3010,3107,3204,3301,3398,3495,3592,3689,3786,3883,3980,4077,4174,4271,4368,4465,4562,4659,4756,4853,4950,5047,5144,5241,5338,5435,5532,5629,5726,5823,5920 */
/* The 61 interrupts above come while main's loop runs with interrupts enabled. */
/* expect: ticks:1=61 flips:1=0x5A */
unsigned char acc, carry, mix, ticks, flips;
bank1 unsigned char b1;
bank2 unsigned char b2;
bank3 unsigned char b3;
unsigned char k;

void interrupt isr(void)
{
  ticks = ticks + 1;
  flips = flips ^ 0x5A;
  asm("bcf 0Bh,1");
}

void main(void)
{
  unsigned char i, t;
  asm("movlw 090h");
  asm("movwf 0Bh");
  for (k = 0; k < 200; k++) {
    i = k;
    t = acc + i;
    if (t < acc) carry = carry + 1;
    acc = t;
    b1 = b1 + i;
    b2 = b2 ^ b1;
    b3 = b3 - b2;
    mix = mix ^ (b3 + acc);
  }
  asm("clrf 0Bh");
  for (;;) ;
}
