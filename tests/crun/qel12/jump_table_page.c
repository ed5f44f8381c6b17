/* jump_table_page.c: a hundred and twenty calls that go without the return stack (the
   callee lies three calls below main) make QEL12's jump table too long for what is left
   of the first 256 words of page 0 after the start-up code: the table has to lie in the
   first 256 words of the next page, or a return, which writes the low byte of its entry
   to PCL, lands beside it. The functions that hold the calls come last, so that their
   own entries in the table would still be reachable where the returns are not. */
/* dump: total:2 n:1 order:2 */
unsigned int total = 1000;
unsigned int order;
unsigned char n;
void leaf(void) { total += ++n; }
#define C5 leaf(); leaf(); leaf(); leaf(); leaf();
#define C30 C5 C5 C5 C5 C5 C5
void f0(void), f1(void), f2(void), f3(void);
void calls(void) { f0(); f1(); f2(); f3(); }
void f0(void) { C30 order += order + 1; }
void f1(void) { C30 order += order + 2; }
void f2(void) { C30 order += order + order + 1; }
void f3(void) { C30 order += order + order + 2; }
void main(void)
{
  calls();
  for (;;) ;
}
