/* main whose code passes a page of program memory: its first part is main's own psect,
   the others text psects of their own. */
/* dump: c:4 a:4 b:4 */
volatile unsigned long a = 12345, b = 777777, c = 3;
#define M(x) ((x) & 0xFFFFFFFFul)
#define STEP c = M(a * 3 + (b ^ c) - (a >> 3) + (c << 2)); if (c & 4) a = M(a + c); else b = M(b - a);
#define STEP8 STEP STEP STEP STEP STEP STEP STEP STEP
int main(void)
{
    STEP8 STEP8 STEP8
    for (;;) ;
}
