/* A comparison's truth against a logical value that a too deep statement holds first
   ((x >= k) != (a || b)); a long changed in place through a pointer to volatile
   (*p |= v, *p &= v); an element of an array of volatile structures read for nothing
   on the left of a comma. */
/* dump: r:1 r1:1 r2:1 g411:4 g412:4 s:1 */
unsigned char g120 = 0xD0;
unsigned char u, p7 = 3;
int g77[3] = {0, 0, 5};
unsigned char r, r1, r2, s;
long g411 = 0x12345678L, g412 = 0x0F0F0F0FL;
volatile long *g479 = &g411;
volatile long *g480 = &g412;
struct S3 { unsigned f0 : 2; };
volatile struct S3 g129[2] = {{1}, {2}};

void main(void)
{
    r = (((--g120) >= 0x86) != ((u | p7) || g77[2]));
    r1 = ((g120 >= 0xD0) != (u || g77[1])) + 2 * ((g120 < 3) == (u || p7));
    r2 = ((g120 >= u) != ((u & p7) || g77[0]));
    (*g479) |= 0x40000001L;
    (*g479) &= ~0x300L;
    (*g480) ^= g411;
    (*g480) += 3;
    s = (g129[1], 5);
    s += (g129[p7 - 2], 2);
    for (;;) ;
}
