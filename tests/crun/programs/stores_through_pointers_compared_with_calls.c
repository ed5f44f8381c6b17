/* A store through a pointer whose value is compared with a call's result ((f() != (*p =
   v)) || ...): the stored byte is read back through FSR after the call, which uses FSR
   itself; the call must not take FSR from under the comparison. Also increments and a
   word stored through pointers, and a short cut of || that leaves g alone. */
/* dump: g:1 h:1 r:2 r2:2 r3:2 w:2 r4:2 */
long x = 0xD8F6EFBAL;
unsigned char g = 0xC8;
signed char h = (signed char)0xC9;
unsigned short w = 7;
int r, r2, r3, r4;

signed char f(void) { long *p = &x; return (signed char)*p; }
unsigned short fw(void) { long *p = &x; return (unsigned short)*p; }

int main(void)
{
    signed char *ph = &h;
    unsigned short *pw = &w;
    r = (f() != (*ph = 1)) || (g ^= 5);
    r2 = (f() == ++*ph) + (f() != --*ph) * 2;
    r3 = (fw() != (*pw = 3)) + (fw() == (*pw = 0xEFBA)) * 2;
    r4 = (f() == (*ph += -72)) + h * 4;
    for (;;) ;
}
