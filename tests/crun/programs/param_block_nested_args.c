/* Two functions called through one pointer share a parameter block; one's result passed
   to the other (h(g(1))) orders their frames but is no call of one by the other, so it
   builds and runs. */
/* dump: r:1 s:2 */
typedef unsigned char (*fn)(unsigned char);
unsigned char g(unsigned char a) { return a + 1; }
unsigned char h(unsigned char a) { return a * 3; }
fn p;
unsigned char r, k;
unsigned int s;

void main(void)
{
    p = k ? g : h;
    r = p(2);
    r += h(g(1));
    k = 1;
    p = k ? g : h;
    s = (unsigned int)p(h(g(4))) * 7;
    for (;;);
}
