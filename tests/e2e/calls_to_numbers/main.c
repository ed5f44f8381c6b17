/* Calls to functions at numbers, as firmware calls a routine of a boot loader or of ROM:
   rom.as places the routines at 0x100, 0x200 and 0x240, each in a psect that the driver
   puts at its address, and gives them their parameter areas ?at_<address>h. */
typedef int (*fp)(int);
unsigned char hits, b;
int r;
void main(void)
{
    ((void (*)(void))0x100)();
    ((void (*)(void))0x100)();
    r = ((fp)0x200)(5);
    b = ((unsigned char (*)(unsigned char, unsigned char))0x240)(7, 9);
    for (;;) ;
}
