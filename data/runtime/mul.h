/* The body of the multiplication helpers, shift and add, written once for every width:
   the low bits of the product, whatever the signs. The helper's source defines MUL_NAME
   and MUL_TYPE. */
MUL_TYPE MUL_NAME(MUL_TYPE a, MUL_TYPE b)
{
    MUL_TYPE r = 0;
    do {
        if ((unsigned char)b & 1)
            r += a;
        a <<= 1;
        b >>= 1;
    } while (b != 0);
    return r;
}
