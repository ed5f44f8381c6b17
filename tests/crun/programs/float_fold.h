/* fold(): adds a floating-point result to a checksum through its bits (BITS of the
   model header that includes this), every NaN as one pattern. */
unsigned long fold(unsigned long chk, float r)
{
    unsigned long u = BITS(r);
    if ((u & 0x7FFFFFFFUL) > 0x7F800000UL)
        u = 0x7FC00000UL;
    chk ^= u;
    return ((chk << 3) | (chk >> 29)) & 0xFFFFFFFFUL;
}
