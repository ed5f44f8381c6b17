/* A program without printf or putch, storing one byte only. */
volatile unsigned char con;
void main(void)
{
    con = 1;
    for (;;) ;
}
