/* The 32-bit floating-point conversion helpers over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against the host's IEEE single arithmetic:
   each result folds into a checksum per operation; a NaN counts as one pattern. */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=900000000 */
/* dump: chk_tol:4 chk_ltof:4 chk_itof:4 count:2 */
#include "float32_model.h"
#include "float_random_conv.h"

void main(void)
{
    run_rounds();
    for (;;) ;
}
