/* On QEL12, whose stack holds two calls, a function that calls through the table is
   called without the stack (by a jump), so that the routine behind the entry fits. */
typedef int (*fp)(int);
unsigned char hits, k = 1;
int r;
int twice(int x) { return 2 * x; }
fp tab[2] = { twice, (fp)0x200 };
int through(void) { return tab[k](3); }
void main(void)
{
    r = through();
    for (;;) ;
}
