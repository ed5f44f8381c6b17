/* Addresses of global array elements (with constant offsets) passed to pointer
   parameters: the callee must receive the element's address, read and write through it. */
/* dump: r:1 s:1 t:1 big_a:40 */
unsigned char big_a[40];
unsigned char r, s, t;
unsigned char first(const unsigned char *p) { return p[0] + p[1]; }
void bump(unsigned char *p) { *p += 0x40; }
void main(void)
{
    unsigned char i;
    for (i = 0; i < 40; i++) big_a[i] = i * 3 + 1;
    r = first(&big_a[5]);
    s = first(big_a + 7);
    bump(&big_a[39]);
    bump(big_a + 2);
    t = first(&big_a[38]) ^ first(big_a);
    for (;;) ;
}
