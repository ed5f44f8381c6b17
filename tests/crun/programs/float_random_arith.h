/* The arithmetic and comparison checks over random operands (run_rounds(), which main
   calls), after a model header (M(), fold()). */
#define ROUNDS 2000
unsigned long seed = 2463534242UL;
unsigned long chk_neg;
unsigned int count;
float x, y;

#include "float_random.h"
#include "float_pair_checks.h"

void run_rounds(void)
{
    float r;
    unsigned long u;
    for (count = 0; count < ROUNDS; count++) {
        u = pattern();
        SETF(x, u);
        u = pattern();
        SETF(y, u);
        r = -x;
        chk_neg = fold(chk_neg, r);
        CHECK_PAIR();
    }
}
