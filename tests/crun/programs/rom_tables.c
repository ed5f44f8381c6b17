/* Constant tables in program memory: elements at constant and variable indexes, the
   first element by name, an index computed at int width. */
/* dump: x:1 y:1 z:1 sum:2 */
const unsigned char tab[5] = {11, 22, 33, 44, 55};
const unsigned char squares[16] = {0, 1, 4, 9, 16, 25, 36, 49, 64, 81, 100, 121, 144, 169, 196, 225};
unsigned char x, y, z, i = 3;
unsigned short sum;
void main(void)
{
    unsigned char k;
    x = tab[2];
    y = tab[i];
    z = tab[0] + tab[i + 1];
    for (k = 0; k < 16; k++)
        sum += squares[k];
    for (;;) ;
}
