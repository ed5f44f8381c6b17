/* Tables of functions at numbers beside C functions, called in loops: the call stores
   the arguments where the C functions of the pointer take them, and the number's entry
   copies them into the routine's own block and its result back. A pointer that holds
   only the number shares the block with the C functions all the same (the routine is in
   their table too). A byte result comes back in W (on QEL12 in the block). A routine
   without arguments or result needs no copies: its entry jumps to it. */
typedef int (*fp)(int);
typedef unsigned char (*bp)(unsigned char, unsigned char);
typedef void (*vp)(void);
unsigned char hits, k, ticks;
int r[3], only_r;
unsigned char br[2];
int twice(int x) { return 2 * x; }
int neg(int x) { return -x; }
unsigned char diff(unsigned char a, unsigned char b) { return a - b; }
void tick(void) { ticks += 3; }
fp tab[3] = { twice, (fp)0x200, neg };
bp btab[2] = { diff, (bp)0x240 };
vp vtab[2] = { (vp)0x100, tick };
void main(void)
{
    fp only = (fp)0x200;
    for (k = 0; k < 3; k++) r[k] = tab[k](0x1234 + k);
    for (k = 0; k < 2; k++) br[k] = btab[k](30, 7 + k);
    only_r = only(0x77);
    for (k = 0; k < 5; k++) vtab[k & 1]();
    for (;;) ;
}
