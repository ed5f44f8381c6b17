/* Bytes written and read through pointer parameters (to a local and to a global), with
   array elements on both sides of the store. */
/* dump: q:4 a:1 b:1 s:2 x:1 */
unsigned char q[4];
unsigned char a, b, h = 2, t = 1, x = 0x81;
unsigned short s = 0x1F0;
void put(unsigned char v) { q[h] = v; }
unsigned char get(unsigned char *v) { *v = q[t]; return 1; }
void add_to(unsigned char *p, unsigned char k) { *p += k; *p = *p ^ q[1]; }
void main(void)
{
    unsigned char v;
    put(0x55);
    h = 1;
    put(0x66);
    get(&v);
    a = v;
    t = 2;
    get(&b);
    add_to(&b, 3);
    add_to(&v, 0x10);
    s += v;
    x = (unsigned char)(((x << 1) | (x >> 7)) ^ v);
    for (;;) ;
}
