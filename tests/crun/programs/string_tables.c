/* Tables of strings: each row is as long as the row type, whatever the length of the
   string that starts it; rows read by index, in program memory and in RAM. */
/* dump: r0:10 r1:10 r2:10 g:12 */
const char words[3][10] = { "firmware", "firm", "" };
char ram_words[2][6] = { "ab", "cdefg" };
char r0[10], r1[10], r2[10], g[12];
void main(void)
{
    unsigned char j;
    for (j = 0; j != 10; j++) {
        r0[j] = words[0][j];
        r1[j] = words[1][j];
        r2[j] = (char)(words[2][j] + j);
    }
    for (j = 0; j != 6; j++) {
        g[j] = ram_words[0][j];
        g[j + 6] = ram_words[1][j];
    }
    for (;;) ;
}
