/* The 24-bit floating-point helpers of arithmetic and comparison over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against a host model of the format: the
   host computes in double and rounds once to 16 significant bits. Each result folds into
   a checksum per operation; a NaN counts as one pattern. */
/* sim: --cycles=900000000 */
/* dump: chk_add:4 chk_sub:4 chk_mul:4 chk_div:4 chk_cmp:4 chk_neg:4 count:2 */
#include "float24_model.h"
#include "float_random_arith.h"

void main(void)
{
    run_rounds();
    for (;;) ;
}
