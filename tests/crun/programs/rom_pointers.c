/* Pointers into constant tables in program memory: walked, indexed, offset by a
   constant, passed as arguments. */
/* dump: a:1 b:1 c:1 s:2 */
const unsigned char ident[8] = { 0x02, 0x1C, 0xB8, 0x01, 0x00, 0x00, 0x00, 0xA2 };
unsigned char a, b, c;
unsigned short s;
unsigned char sum(const unsigned char *p, unsigned char n)
{
    unsigned char t = 0;
    while (n--)
        t += *p++;
    return t;
}
unsigned char at(const unsigned char *p, unsigned char i) { return p[i]; }
void main(void)
{
    a = sum(ident, 8);
    b = at(ident, 2);
    c = at(ident + 7, 0);
    s = (unsigned short)sum(ident, 4) << 4;
    for (;;) ;
}
