/* One pointer may call a function at a number and a C function: the number's routine
   takes its arguments in its own block, the C function in the pointer's (refused). */
typedef int (*fp)(int);
unsigned char hits, b, k = 1;
int r;
int twice(int x) { return 2 * x; }
fp const tab[2] = { (fp)0x200, twice };
void main(void)
{
    r = tab[k](4);
    for (;;) ;
}
