/* An interrupt function that counts and changes only its own globals while main
   computes with W, the carry and data in banks 0 and 1 (the arrays fill common memory
   and bank 0 so that the later objects land there); the interrupt function's own data
   lies in bank 0, so it selects a bank of its own. Main's results must not see it. */
/* dump: acc:1 carry:1 mix:1 r0:1 r1:1 */
/* sim: --irq=3000,3097,3194,3291,3388,3485,3582,3679,3776,3873,3970,4067,4164,4261,4358,4455,4552,4649,4746,4843,4940,5037,5134,5231,5328,5425,5522,5619,5716,5813,5910,6007,6104,6201,6298,6395,6492,6589,6686,6783,6880,6977,7074,7171,7268,7365,7462,7559,7656,7753,7850,7947,8044,8141,8238,8335,8432,8529,8626,8723,8820,8917,9014,9111,9208,9305,9402,9499,9596,9693,9790,9887,9984 */
/* The 73 interrupts above come while main's loop runs with interrupts enabled, each after
   the one before has returned; the frame with the save slots lies in bank 3. */
/* expect: ticks:1=73 flips:1=0x5A late:1=0xDB later:1=0x59 */
unsigned char acc, carry, mix, r0, r1, k, ticks, spare1, spare2, spare3;
unsigned char fill0[74];
unsigned char fill1[76];
unsigned char flips, late, later;

void interrupt isr(void)
{
  ticks = ticks + 1;
  flips = flips ^ 0x5A;
  late = late + 3;
  later = later - late;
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
    fill0[20] = fill0[20] + i;
    fill1[10] = fill1[10] ^ fill0[20];
    fill0[30] = fill0[30] - fill1[10];
    mix = mix ^ (fill0[30] + acc);
  }
  asm("clrf 0Bh");
  r0 = fill0[30];
  r1 = fill1[10];
  for (;;) ;
}
