/* Elements of two-dimensional constant tables at a variable row and a variable column:
   signed bytes, words and longs, the indexes bytes and ints, summed in loops. */
/* dump: bsum:2 wsum:2 lsum:4 cell:1 wcell:2 */
const signed char tb[3][4] = {{12, -7, 90, 3}, {-90, 45, 0, 17}, {77, -66, 55, -128}};
const int tw[3][3] = {{1000, -2000, 300}, {-30000, 7, 32767}, {5, -5, 12345}};
const long tl[2][3] = {{100000L, -7L, 2147483647L}, {-2147483647L, 65536L, 3L}};
int bsum, wsum;
long lsum;
signed char cell;
int wcell;
unsigned char i, j;
int wi = 2, wj = 1;
void main(void)
{
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            bsum += tb[i][j] * (j + 1);
    for (i = 0; i < 3; i++)
        for (j = 0; j < 3; j++)
            wsum ^= tw[i][j];
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            lsum += tl[i][j];
    cell = tb[wi][wj + 2];
    wcell = tw[wi - 1][wj];
    for (;;) ;
}
