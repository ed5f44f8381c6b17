/* Array elements indexed by values of every integer width and sign, read and written. */
/* dump: r0:1 r1:1 r2:2 r3:2 r4:1 r5:2 ba:8 wa:16 */
unsigned char ba[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned short wa[8] = {100, 200, 300, 400, 500, 600, 700, 800};
unsigned short ui = 5;
short si = 3;
signed char sc = 2;
long li = 6;
unsigned char r0, r1, r4;
unsigned short r2, r3, r5;

void main(void)
{
    r0 = ba[ui & 7];
    r1 = ba[si + 1] + ba[sc];
    r2 = wa[ui - 2] | ba[(ui >> 1) & 7];
    r3 = wa[sc + si] + wa[li];
    ba[ui + 1] = (unsigned char)si;
    wa[si * 2] = ui + 1000;
    ba[sc - 1] += 10;
    r4 = ba[(unsigned char)(ui + si - 2)];
    if (ba[ui & 3] | wa[si])
        r5 = wa[(ui + si) & 7];
    for (;;) ;
}
