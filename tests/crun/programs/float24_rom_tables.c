/* 24-bit floating values in constant tables in program memory: the first element by the
   table's name, elements at constant and variable indexes and at an index computed at
   int width, two tables side by side, and initialised floats in RAM beside them; every
   value exact in the format. */
/* sim: --cycles=20000000 */
/* dump: o_first:4 o_third:4 o_sum:4 o_last:4 o_pair:4 o_ram:4 o_mix:4 */
unsigned long o_first, o_third, o_sum, o_last, o_pair, o_ram, o_mix;
#include "float24_bits.h"
const float table[6] = {1.5f, -2.25f, 0.375f, 1024.0f, -0.0f, 3.4027717e38f};
const float weights[] = {0.5f, 0.25f, 0.125f};
float ram[2] = {-6.5f, 0.0078125f};
float v, s;
unsigned char k;
int i = 1;

void main(void)
{
    v = table[0]; o_first = BITS(v);
    v = table[2]; o_third = BITS(v);
    s = 0.0f;
    for (k = 0; k < 4; k++)
        s += table[k];
    o_sum = BITS(s);
    v = table[5]; o_last = BITS(v);
    v = table[i + 3];
    v = v + weights[i] * table[i + 2];
    o_pair = BITS(v);
    v = ram[0] * ram[1]; o_ram = BITS(v);
    s = 0.0f;
    for (k = 0; k != 3; k++)
        s += weights[k] * ram[0];
    o_mix = BITS(s);
    for (;;) ;
}
