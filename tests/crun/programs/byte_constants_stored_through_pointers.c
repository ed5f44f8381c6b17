/* Byte constants (0, 1, 0x7F, 0x80, 0xFF, negative signed ones) stored through pointers
   (a global, a parameter, an auto, a pointer plus an index) and into elements at
   computed indexes and members reached through pointers: each target is filled first,
   so that a store that misses or hits the wrong byte shows. */
/* dump: buf:8 sb:3 rec:3 k:1 tally:2 */
unsigned char buf[8];
signed char sb[3];
struct { unsigned char a, b, c; } rec;
unsigned char *gp;
unsigned char k = 2;
unsigned int tally;

static void put_zero(unsigned char *p) { *p = 0; }
static void put_seven(unsigned char *p, unsigned char at) { p[at] = 7; }

void main(void)
{
    unsigned char i;
    unsigned char *lp;

    for (i = 0; i < 8; i++)
        buf[i] = 0xA5;
    gp = buf;
    *gp = 0;
    gp = &buf[7];
    *gp = 0xFF;
    put_zero(&buf[1]);
    put_seven(buf, 5);
    lp = buf + 3;
    *lp = 0x80;
    buf[k] = 0;
    buf[k + 4] = 0x7F;
    for (i = 0; i < 3; i++) {
        sb[i] = 1;
        sb[i] = -3;
    }
    sb[k] = 0;
    rec.a = rec.b = rec.c = 0x5A;
    lp = &rec.b;
    *lp = 0;
    lp[1] = 1;
    for (i = 0; i < 8; i++)
        tally = tally * 3 + buf[i];
    for (;;) ;
}
