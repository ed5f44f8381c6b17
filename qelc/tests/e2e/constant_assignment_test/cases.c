/* Constant and pointer-loaded assignments used as values of a condition. */
unsigned char x, y, c, n;
const char *s = "ab";
void main(void)
{
    if ((x = 5) == 0)
        y = 1;
    else
        y = 2;
    while ((c = *s++) != 0)
        n++;
    for (;;)
        ;
}
