/* A hundred and fifty calls without the return stack: two words each in the jump table,
   more than the first 256 words of any page hold. */
unsigned int total;
unsigned char n;
void leaf(void) { total += ++n; }
#define C5 leaf(); leaf(); leaf(); leaf(); leaf();
#define C30 C5 C5 C5 C5 C5 C5
void f0(void) { C30 }
void f1(void) { C30 }
void f2(void) { C30 }
void f3(void) { C30 }
void f4(void) { C30 }
void calls(void) { f0(); f1(); f2(); f3(); f4(); }
void main(void)
{
  calls();
  for (;;) ;
}
