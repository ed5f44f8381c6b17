/* The 24-bit floating-point conversion helpers over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against a host model of the format: the
   host computes in double and rounds once to 16 significant bits. Each result folds into
   a checksum per operation; a NaN counts as one pattern. */
/* sim: --cycles=900000000 */
/* dump: chk_tol:4 chk_ltof:4 chk_itof:4 count:2 */
#include "float24_model.h"
#include "float_random_conv.h"

void main(void)
{
    run_rounds();
    for (;;) ;
}
