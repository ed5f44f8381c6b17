/* A row of a two-dimensional constant table at a variable index (words[1][j]), for
   bytes, words and longs, in sums with an element of another row. */
/* dump: a:1 b:1 w:2 l:4 */
const char words[3][4] = { "ab", "cde", "f" };
const unsigned short tw[2][2] = { { 1, 0x202 }, { 3, 0x404 } };
const long tl[2][2] = { { 5, 0x60000L }, { 7, -8 } };
unsigned char a, b, j = 1;
unsigned short w;
long l;
void main(void)
{
    a = words[1][j];
    b = words[2][j - 1] + words[0][j];
    w = tw[1][j] + tw[0][j];
    l = tl[1][j] - tl[0][j];
    for (;;) ;
}
