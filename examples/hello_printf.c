/* printf writes through putch, which the program supplies: here it stores each character
 * in "con", where a serial port's transmit register would be on a real board. The
 * library brings only the conversions that the program's formats use. */
/* chips: Q14A Q14EA */
/* prints: hello 42 -7 0x00FF [  3.50]\n */
/* qelc: --float=24 */
#include <stdio.h>

volatile unsigned char con;

void putch(char c)
{
  con = c;
}

void main(void)
{
  int a = 42;
  float f = 3.5;
  printf("hello %d %d 0x%04X [%6.2f]\n", a, -7, 255, f);
  for (;;) ;
}
