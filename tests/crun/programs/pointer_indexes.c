/* Elements reached through a pointer plus an index (p[i]) for bytes, words and longs,
   read and written: the index an unsigned byte, a signed byte below zero, an int and a
   constant, the pointer a parameter pointing into the middle of an array. */
/* dump: a:1 b:1 c:1 w:2 l:4 buf:8 w0:2 w1:2 */
char buf[8] = "ABCDEFG";
unsigned short ws[2] = { 0x1234, 0x5678 };
long ls[2];
unsigned char a, b, c;
unsigned short w, w0, w1;
long l;
signed char d = -2;
unsigned char u = 1;
int n = 2;
static unsigned char back(char *s, signed char k) { return s[k]; }
static unsigned char at(char *s, int k) { return s[k]; }
static void put(char *s, unsigned char k, char v) { s[k] = v; }
static unsigned short wget(unsigned short *p, unsigned char k) { return p[k]; }
static void wput(unsigned short *p, unsigned char k, unsigned short v) { p[k] = v; }
static void lput(long *p, unsigned char k, long v) { p[k] = v; }
static long lget(long *p, unsigned char k) { return p[k]; }
void main(void)
{
    a = back(buf + 4, d);
    put(buf, u + 2, 'x');
    b = back(buf, 3) + at(buf + 1, n);
    c = at(buf, 6);
    w = wget(ws, u);
    wput(ws, 0, w + 1);
    lput(ls, u, 0x10203040L);
    lput(ls, 0, -7L);
    l = lget(ls, u) - lget(ls, 0);
    w0 = ws[0];
    w1 = ws[1];
    for (;;) ;
}
