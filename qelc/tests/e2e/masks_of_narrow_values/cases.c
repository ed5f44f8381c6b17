/* Narrow values masked by wider constants; (unsigned char)300 is 44, so the last mask gives 32. */
unsigned long r;
unsigned int w;
unsigned char c = 7, y;
unsigned int u = 300;
void main(void)
{
    r = (unsigned long)((unsigned)c & 0xFFFFu);
    w = c & 0x1FF;
    w = (unsigned)c & 0xFF0Fu;
    r = (unsigned long)c & 0x12345678UL;
    w = (unsigned char)u & 0xF0F0u;
    for (;;)
        ;
}
