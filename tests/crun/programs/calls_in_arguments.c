/* A call among the arguments of another call (a run-time helper here) runs after the
   first arguments are stored: their frames must not share bytes. */
/* dump: r:1 m:1 v:2 w:2 */
const unsigned char keys[4] = {50, 20, 80, 10};
unsigned char r, m;
unsigned short v, w;
unsigned char take(unsigned char key, unsigned short val) { v += val; return key > 30; }
void main(void)
{
    unsigned char i;
    for (i = 0; i < 4; i++)
        r += (unsigned char)!take(keys[i], (unsigned short)(keys[i] * 300u + i));
    m = (unsigned char)!take(3, 4);
    w = (unsigned short)(keys[1] * 300u);
    for (;;) ;
}
