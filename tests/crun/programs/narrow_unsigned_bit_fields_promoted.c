/* dump: xor_less:1 difference_negative:1 negated:2 complemented:2 quotient:2 shifted:2 stored_compares:1 stored_quotient:2 */
/* An unsigned int bit-field narrower than int holds only values that int holds: C
   promotes it to int, so that arithmetic with a negative operand stays signed. So is the
   value of an assignment to it. */
struct s { unsigned a : 11; unsigned b : 4; };
struct s g = {11, 9};
int minus_two = -2;
unsigned char xor_less, difference_negative;
int negated, complemented, quotient, shifted;
unsigned char stored_compares;
int stored_quotient;

void main(void)
{
    xor_less = (minus_two ^ g.a) < 0x392F;
    difference_negative = (g.b - 12 < 0) + (g.a - minus_two * 10 > 0) * 2;
    negated = -g.a / 3;
    complemented = ~g.b >> 1;
    quotient = (g.b - 20) / 3;
    shifted = (g.a - 20) >> 2;
    stored_compares = (-4 <= (g.a = 0)) + (minus_two < (g.a = 5)) * 2 + ((g.b += 2) > minus_two) * 4;
    stored_quotient = (g.a = 9) / minus_two;
    for (;;) ;
}
