/* A module that places its objects at addresses of its own: a byte and a word in RAM, a
   constant table in program memory, and a static at an address that stays its own. */
unsigned char box @ 0x30;
volatile unsigned int wbox @ 0x32;
#ifdef _QEL12
/* where the table routine of QEL12 reaches it: the first half of a page */
const unsigned char ctab[4] @ 0x280 = {9, 8, 7, 6};
#else
const unsigned char ctab[4] @ 0x300 = {9, 8, 7, 6};
#endif
static unsigned char own @ 0x34;
void set_box(unsigned char v)
{
	box = v;
	wbox = v * 2;
	own = v + 1;
}
unsigned char own_value(void) { return own; }
