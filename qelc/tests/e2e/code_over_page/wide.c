/* main's code passes a page of the 14-bit family (2K words): each step is some sixty
   words of long arithmetic. */
volatile long a, b, c;
#define STEP c = a * 3 + (b ^ c) - (a >> 3) + (c << 2);
#define STEP8 STEP STEP STEP STEP STEP STEP STEP STEP
void main(void)
{
    STEP8 STEP8
    for (;;) ;
}
