/* A union whose member is a bit-field wider than a byte takes the bytes the field runs
   over: an array of such unions gives each element both, and the object after it keeps
   its own. Written and read through variable indexes and as a whole member. */
/* dump: back:6 after:2 sums:2 mixed:2 */
union wide { unsigned f : 10; };
union both { unsigned f : 12; unsigned char c; };
union wide u[3] = {{0x3F9}, {0x155}, {0x2AA}};
unsigned short after = 0xBEEF;
union both m[2];
unsigned short back[3];
unsigned short sums, mixed;

void main(void)
{
    unsigned char i;
    for (i = 0; i < 3; i++)
        sums += u[i].f;
    for (i = 0; i < 3; i++)
        u[i].f += 0x101 * (i + 1);
    for (i = 0; i < 3; i++)
        back[i] = u[i].f;
    m[0].f = 0xABC;
    m[1].f = 0x123;
    m[0].c ^= 0xFF;
    mixed = m[0].f + m[1].f;
    for (;;) ;
}
