/* Signed comparisons of ints use the temporaries in common memory, in main's loop and in
   the interrupt function alike: the interrupt must give main its temporaries back. */
/* dump: s:2 above:1 below:1 */
/* sim: --irq=50,133,216,299,382,465,548,631,714,797,880,963,1046,1129,1212,1295,1378,1461,1544,1627,1710,1793,1876,1959,2042,2125,2208,2291,2374,2457,2540,2623,2706,2789,2872,2955,3038,3121,3204,3287,3370,3453,3536,3619,3702,3785,3868,3951,4034,4117,4200,4283,4366,4449,4532,4615,4698,4781,4864,4947,5030,5113,5196,5279,5362,5445,5528,5611,5694,5777,5860,5943,6026,6109,6192,6275,6358 */
/* 77 interrupts, each after the one before has returned: is goes 100, 91, ... and back to
   100 below -200. */
/* expect: pos:1=31 neg:1=46 is:2=19 */
int s, step = 7;
unsigned char above, below;
int is = 100;
unsigned char pos, neg;

void interrupt isr(void)
{
  is = is - 9;
  if (is > 0) pos = pos + 1;
  else neg = neg + 1;
  if (is < -200) is = 100;
  asm("bcf 0Bh,1");
}

void main(void)
{
  unsigned char n;
  asm("movlw 090h");
  asm("movwf 0Bh");
  s = -300;
  for (n = 0; n < 150; n++) {
    s = s + step;
    if (s > 12) above = above + 1;
    if (s < -12) below = below + 1;
  }
  asm("clrf 0Bh");
  for (;;) ;
}
