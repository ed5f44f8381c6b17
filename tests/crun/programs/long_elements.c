/* Longs at a variable index, read and written (elements of a global and of a local
   array, the index a byte, a loop counter and a difference), beside stores at a constant
   index. The elements are compared through sums (the host's long may be wider). */
/* dump: r:4 s:4 m:4 */
long a[4];
long r, s, m;
unsigned char i = 3, j;
static long pick(unsigned char k) { long b[2]; b[0] = -5; b[1] = 0x10203L; return b[k & 1]; }
static void fill(void) { for (j = 0; j < 4; j++) { a[j] = m - 3; m += 70000L; } }
static void mix(void)
{
    a[i] = a[1];
    a[i - 2] = -a[i];
    a[0] = 0x7FFF8001L;
}
void main(void)
{
    fill();
    r = a[i];
    mix();
    for (j = 0; j < 4; j++) s = (s << 1) ^ a[j];
    m = pick(1);
    m -= pick(i);
    m += pick(2);
    for (;;) ;
}
