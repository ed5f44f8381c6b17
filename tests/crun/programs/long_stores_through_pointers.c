/* Longs stored through pointers: a global pointer, a pointer parameter (to a global and
   to a local), a value that is itself read through a pointer, and a constant. */
/* dump: x:4 y:4 z:4 t:4 */
long x = 0x12345678L, y, z, t;
long *lp;
static void put(long *p, long v) { *p = v; }
static void copy(long *d, long *s) { *d = *s; }
void main(void)
{
    long k;
    lp = &y;
    *lp = x;
    put(&z, -0x10203L);
    put(&k, x ^ 0x0F0F0F0FL);
    copy(&t, &k);
    lp = &x;
    *lp = 0x80000001L;
    *lp = *lp + t;
    for (;;) ;
}
