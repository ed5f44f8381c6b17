/* Initial values of arrays of one element and of members that are such arrays, read as
   their element is: the array's own brackets hold the element's values, beside
   bit-fields (whose unit must not take the whole element) and the members after them. */
/* dump: r1:1 r2:1 r3:4 r4:1 r5:1 r6:1 r7:1 r8:1 r9:1 r10:1 r11:1 r12:1 */
struct S0 { unsigned f0 : 4; unsigned char f1; };
struct S1 { signed f0 : 4; const long f1; };
struct S2 { unsigned char k[1]; unsigned f0 : 3, f1 : 5; unsigned char z; };
struct S3 { struct S0 in[1]; unsigned char after; };
struct S0 a[] = { { 2, 0x71 } };
struct S0 c[1] = { 5, 0x73 };
struct S2 d = { {9}, 3, 17, 0x44 };
static struct S1 g[] = { { -2, 0x71A7ECC2 } };
struct S3 e = { { { 6, 0x55 } }, 0x66 };
unsigned char r1, r2, r4, r5, r6, r7, r8, r9, r10, r11, r12;
unsigned long r3;

void main(void)
{
    int i = 0;
    r1 = a[i].f0 + 16 * c[0].f0;
    r2 = a[0].f1 ^ c[i].f1;
    r3 = g[i].f1;
    r4 = g[0].f0;
    r5 = d.k[0];
    r6 = d.f0;
    r7 = d.f1;
    r8 = d.z;
    r9 = e.in[0].f0;
    r10 = e.in[i].f1;
    r11 = e.after;
    r12 = c[0].f1;
    for (;;) ;
}
