/* Constant-table reads two and four calls below main: on QEL12 the read takes a level of
   the two-level return stack, so the functions that read are called without it. */
/* dump: r2:1 r4:2 rsum:1 */
unsigned char r2, rsum;
unsigned short r4;

const unsigned char bytes[] = {7, 1, 8, 2, 8, 1, 8, 2};
const unsigned short words[] = {1000, 2000, 3000, 4000};

unsigned char byte_at(unsigned char i) { return bytes[i & 7]; }
unsigned short word_at(unsigned char i) { return (unsigned short)(words[i & 3] + byte_at(i)); }
unsigned short via(unsigned char i) { return word_at((unsigned char)(i + 1)); }
unsigned char twice(unsigned char i) { return (unsigned char)(byte_at(i) + byte_at((unsigned char)(i + 3))); }

void main(void)
{
    unsigned char i;
    r2 = twice(2);
    r4 = via(1);
    rsum = 0;
    for (i = 0; i < 8; i++)
        rsum += twice(i);
    for (;;) ;
}
