/* The checks over every pair of the program's table edges[N] (run_pairs(), which main
   calls), after a model header (M(), fold()). */
unsigned long chk_neg, chk_long;
unsigned int count;
float x, y;

#include "float_pair_checks.h"

void run_pairs(void)
{
    unsigned char i, j;
    float r;
    for (i = 0; i < N; i++) {
        SETF(x, edges[i]);
        r = -x;
        chk_neg = fold(chk_neg, r);
        /* to a long where the value fits (truncated toward zero) */
        if ((edges[i] & 0x7FFFFFFFUL) < 0x4F000000UL)
            chk_long = (((chk_long << 7) | (chk_long >> 25)) ^ (unsigned long)(long)x) & 0xFFFFFFFFUL;
        for (j = 0; j < N; j++) {
            SETF(y, edges[j]);
            CHECK_PAIR();
            count++;
        }
    }
}
