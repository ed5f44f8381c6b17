/* Elements changed by compound assignments and compared, as a call's argument, with an
   unsigned value of their own width: the element is read again as the unsigned type. */
/* dump: r:2 s:2 t:2 u:2 */
unsigned r, s, t, u;
unsigned long g210 = 3;
unsigned g16 = 40000U;
static unsigned f(unsigned left) { return left + 5; }
static void changed(long l332)
{
    long a[1];
    int b[2];
    a[0] = 0x7F;
    b[0] = -2;
    b[1] = 7;
    r = f((a[0] &= l332) >= g210);
    s = f((a[0] -= l332) > g210);
    t = f((b[0] += (int)l332) >= g16);
    u = f((b[1] ^= (int)l332) < g16);
}
void main(void) { changed(6); changed(1); changed(-70000L); for (;;) ; }
