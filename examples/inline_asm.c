/* Inline assembly: asm("...") puts one line into the code. A C global is named with a
 * leading underscore in assembly; BANKSEL selects its bank first. Here the assembly
 * swaps the nibbles of a global. */
/* chips: Q12A Q14A Q14EA */
/* expect: value:1=0xC3 */
unsigned char value;

void main(void)
{
  value = 0x3C;
  asm("\tBANKSEL\t_value");
  asm("\tswapf\t_value,f");
  for (;;) ;
}
