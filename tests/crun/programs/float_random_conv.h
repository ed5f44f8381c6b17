/* The conversion checks over random operands (run_rounds(), which main calls), after a
   model header (M(), fold()). */
#define ROUNDS 1000
unsigned long seed = 2463534242UL;
unsigned long chk_tol, chk_ltof, chk_itof;
unsigned int count;
float x;

#include "float_random.h"

void run_rounds(void)
{
    float r;
    unsigned long u;
    unsigned char c;
    long n;
    for (count = 0; count < ROUNDS; count++) {
        u = pattern();
        SETF(x, u);
        u = BITS(x);
        /* in range of long only: beyond it C leaves the result open */
        if (((u >> 23) & 0xFF) < 157) {
            n = (long)x;
            chk_tol = ((chk_tol << 7) ^ (chk_tol >> 25) ^ ((unsigned long)n & 0xFFFFFFFFUL)) & 0xFFFFFFFFUL;
        }
        /* the host's long may be wider: the sign comes from bit 31 on both */
        u = draw();
        u = (u ^ (draw() << 16)) & 0xFFFFFFFFUL;
        n = (long)(u ^ 0x80000000UL) - 2147483647L - 1;
        if ((draw() & 3) == 0) {
            c = (unsigned char)(draw() >> 27);
            n >>= c;
        }
        r = M(n);
        chk_ltof = fold(chk_ltof, r);
        r = M((unsigned long)(n & 0xFFFFFFFFUL));
        chk_ltof = fold(chk_ltof, r);
        r = M((short)n);
        chk_itof = fold(chk_itof, r);
        r = M((unsigned short)n);
        chk_itof = fold(chk_itof, r);
        r = M((signed char)n);
        chk_itof = fold(chk_itof, r);
        r = M((unsigned char)n);
        chk_itof = fold(chk_itof, r);
    }
}
