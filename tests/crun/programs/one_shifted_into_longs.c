/* dump: mask:4 ck:4 zs:1 */
/* 1 shifted into a long by a count in a variable, every count from 0 to 31 (the 1 enters
   through the carry and must reach the top byte at 31), or-ed into a mask, combined with
   another long and shifted by a computed count; and bytes whose sum is tested for zero
   as it is computed, at sums that wrap to zero and sums that do not. */
unsigned long mask, ck;
unsigned char n, zs;
const unsigned char vals[6] = {0, 1, 127, 128, 255, 254};

void main(void)
{
    unsigned char i, j;
    for (n = 0; n < 32; n++) {
        mask |= 1UL << n;
        ck = (ck * 7u) ^ (1UL << n) ^ ((unsigned long)n << 8);
        if ((unsigned char)(n * 3) < 32)
            ck += 1UL << (unsigned char)(n * 3);
    }
    for (i = 0; i < sizeof vals; i++)
        for (j = 0; j < sizeof vals; j++) {
            if ((unsigned char)(vals[i] + vals[j]) == 0)
                zs++;
            if ((unsigned char)(vals[i] + vals[j]) != 0)
                zs += 2;
            if ((unsigned char)(vals[i] + 1) == 0)
                zs += 4;
        }
    for (;;) ;
}
