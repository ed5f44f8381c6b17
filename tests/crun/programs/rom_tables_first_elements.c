/* The first element of a constant table of words or longs, read by the table's name (no
   index left once the index 0 is folded), beside the other elements. */
/* dump: w0:2 w2:2 l0:4 l1:4 wsum:2 */
const unsigned int words[3] = {0xBEEF, 1234, 0x8001};
const long longs[2] = {-100000L, 0x12345678L};
unsigned int w0, w2, wsum;
long l0, l1;
unsigned char k;

void main(void)
{
    w0 = words[0];
    w2 = words[2];
    l0 = longs[0];
    l1 = longs[1];
    for (k = 0; k != 3; k++)
        wsum += words[k];
    wsum += words[0];
    for (;;) ;
}
