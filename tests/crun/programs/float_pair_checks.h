/* What the floating-point programs check for a pair of operands, the program's globals x
   and y: the four operations, each result as the model header's M() gives it folded into
   its checksum, and the six comparisons as bits. Included after a model header. A macro,
   not a function: the 24-bit edge program fills a Q14A code page as it is. */
unsigned long chk_add, chk_sub, chk_mul, chk_div, chk_cmp;

#define CHECK_PAIR() do { \
    unsigned char c_ = 0; \
    chk_add = fold(chk_add, M((double)x + y)); \
    chk_sub = fold(chk_sub, M((double)x - y)); \
    chk_mul = fold(chk_mul, M((double)x * y)); \
    chk_div = fold(chk_div, M((double)x / y)); \
    if (x < y) c_ |= 1; \
    if (x <= y) c_ |= 2; \
    if (x > y) c_ |= 4; \
    if (x >= y) c_ |= 8; \
    if (x == y) c_ |= 16; \
    if (x != y) c_ |= 32; \
    chk_cmp = ((chk_cmp << 5) ^ (chk_cmp >> 27) ^ c_) & 0xFFFFFFFFUL; \
} while (0)
