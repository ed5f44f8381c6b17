/* A function that assembly calls takes its one-byte first parameter in memory, where the
   assembly stores it, not in W; C calls of it agree. */
/* dump: r:1 */
/* expect: fromasm:1=6 */
unsigned char r, fromasm;
void setfrom(unsigned char v) { fromasm = v + 1; }
unsigned char plus(unsigned char a, unsigned char b) { setfrom(b); return a + fromasm; }

void main(void)
{
  r = plus(3, 9);
  asm("movlw 5");
  asm("banksel ?_setfrom");
  asm("movwf ?_setfrom");
  asm("movlw 77");
  asm("fcall _setfrom");
  for (;;) ;
}
