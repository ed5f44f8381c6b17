/* The number's entry calls the routine: one return-stack level more than the C function
   beside it. At this depth twice fits the stack and the routine would not (1258). */
typedef int (*fp)(int);
unsigned char hits, k = 1;
int r;
int twice(int x) { return 2 * x; }
fp tab[2] = { twice, (fp)0x200 };
int f0(void) { return tab[k](3); }
int f1(void) { return f0() + 1; }
int f2(void) { return f1() + 1; }
int f3(void) { return f2() + 1; }
int f4(void) { return f3() + 1; }
int f5(void) { return f4() + 1; }
int f6(void) { return f5() + 1; }
void main(void)
{
    r = f6();
    for (;;) ;
}
