/* 32-bit floating values in constant tables in program memory: the first element by the
   table's name, elements at constant and variable indexes and at an index computed at
   int width, two tables side by side, and initialised floats in RAM beside them. */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=20000000 */
/* dump: first:4 third:4 sum:4 last:4 pair:4 ram_mul:4 mix:4 */
const float table[6] = {1.5f, -2.25f, 0.1f, 1e10f, -0.0f, 3.4028235e38f};
const float weights[] = {0.5f, 0.3f, 1e-3f};
float ram[2] = {-6.5f, 1.1754944e-38f};
float first, third, sum, last, pair, ram_mul, mix;
unsigned char k;
int i = 1;

void main(void)
{
    first = table[0];
    third = table[2];
    for (k = 0; k < 4; k++)
        sum += table[k];
    last = table[5];
    pair = table[i + 3];
    pair = pair + weights[i] * table[i + 1];
    ram_mul = ram[0] * ram[1];
    for (k = 0; k != 3; k++)
        mix += weights[k] * ram[0];
    for (;;) ;
}
