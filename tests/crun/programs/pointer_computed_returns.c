/* Computed pointers returned (the address of an element with a variable index, a pointer
   parameter moved by a constant) and addresses of elements with a variable index passed
   as arguments; the results are read and written through. */
/* dump: r:1 s:1 t:2 a:8 u:1 */
unsigned char a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
short wa[4] = {100, 200, 300, 400};
unsigned char r, s, k = 5, u; short t;
unsigned char *at(unsigned char i) { return &a[i]; }
unsigned char *next(unsigned char *p) { return p + 1; }
short *wat(unsigned char i) { return &wa[i]; }
unsigned char sum(unsigned char *p) { return *p + 1; }
unsigned char pair(unsigned char *p, unsigned char *q) { return *p - *q; }
void main(void)
{
    r = *at(k);
    s = *next(&a[2]);
    t = *wat(k - 3);
    *at(1) = 99;
    *next(&a[k]) += 3;
    r += sum(&a[k]);
    u = pair(&a[k + 1], &a[k - 4]);
    for (;;) ;
}
