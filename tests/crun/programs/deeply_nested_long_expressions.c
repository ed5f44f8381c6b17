/* A long expression nested 100 levels deep the other way: each level's other operand is
   worked out after the deep one, so that the temporaries do not pile up past the frames. */
/* dump: r:4 */
long a = 3, b = 0x5A, c = 7, r;
void main(void)
{
    r = ((b & 8) | (c - (b ^ (6 + ((b & 128) | (c - (b ^ (2 + ((b & 8) | (c - (b ^ (5 + ((b & 128) | (c - (b ^ (1 + ((b & 8) | (c - (b ^ (4 + ((b & 128) | (c - (b ^ (7 + ((b & 8) | (c - (b ^ (3 + ((b & 128) | (c - (b ^ (6 + ((b & 8) | (c - (b ^ (2 + ((b & 128) | (c - (b ^ (5 + ((b & 8) | (c - (b ^ (1 + ((b & 128) | (c - (b ^ (4 + ((b & 8) | (c - (b ^ (7 + ((b & 128) | (c - (b ^ (3 + ((b & 8) | (c - (b ^ (6 + ((b & 128) | (c - (b ^ (2 + ((b & 8) | (c - (b ^ (5 + ((b & 128) | (c - (b ^ (1 + ((b & 8) | (c - (b ^ (4 + ((b & 128) | (c - (b ^ (7 + ((b & 8) | (c - (b ^ (3 + ((b & 128) | (c - (b ^ (6 + ((b & 8) | (c - (b ^ (2 + ((b & 128) | (c - (b ^ (5 + ((b & 8) | (c - (b ^ (1 + a))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));
    for (;;) ;
}
