/* The random operands of the floating-point programs: draw(), the next number of a
   generator that the host and the target step alike, and pattern(), an IEEE single
   pattern that is often a subnormal, huge, near 1, an infinity or a NaN. The program
   defines seed. */
unsigned long draw(void)
{
    seed = (seed * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
    return seed;
}

/* a random pattern: any, subnormal, huge, near 1, or an infinity or NaN */
unsigned long pattern(void)
{
    /* one draw a statement: the order of the draws is the same on both sides */
    unsigned long u = draw() >> 16;
    unsigned char k;
    u |= draw() & 0xFFFF0000UL;
    k = (unsigned char)(draw() >> 24) & 15;
    if (k == 0)
        u &= 0x807FFFFFUL;
    else if (k == 1)
        u = (u & 0x80FFFFFFUL) | 0x7F000000UL;
    else if (k == 2)
        u = (u & 0x807FFFFFUL) | 0x3F800000UL;
    else if (k == 3)
        u = (u & 0x807FFFFFUL) | 0x7F800000UL;
    else if (k == 4)
        u &= 0x80FFFFFFUL;
    return u;
}
