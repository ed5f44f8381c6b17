/* Sums a const auto list that holds a value read at run time, and a fully constant pair. */
unsigned char k = 3;
unsigned char sum, pair;

void main(void)
{
    const unsigned char list[4] = { 1, 2, k, 4 };
    const unsigned char fixed[2] = { 5, 6 };
    unsigned char i;
    /* With k at 3, sum is 1 + 2 + 3 + 4 = 10, and pair is 11. */
    for (i = 0; i < 4; i++) sum += list[i];
    pair = fixed[0] + fixed[1];
    for (;;) ;
}
