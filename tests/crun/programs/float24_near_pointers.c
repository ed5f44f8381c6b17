/* 24-bit floating values through pointers to const where every table fits the one-byte
   string pointers (float_pointer_reads.h). */
/* dump: o_a:4 o_b:4 o_c:4 o_d:4 o_m0:4 o_m1:4 o_m2:4 o_e:4 */
unsigned long o_a, o_b, o_c, o_d, o_m0, o_m1, o_m2, o_e;
#include "float24_bits.h"
#include "float_pointer_reads.h"

void main(void)
{
    reads();
    o_a = BITS(a); o_b = BITS(b); o_c = BITS(c); o_d = BITS(d);
    o_m0 = BITS(m0); o_m1 = BITS(m1); o_m2 = BITS(m2); o_e = BITS(e);
    for (;;) ;
}
