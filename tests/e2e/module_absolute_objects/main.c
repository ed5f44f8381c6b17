/* The main module names the other module's objects at addresses by their declarations
   alone, reads and writes them, and reads the table by name and (but on QEL12, which
   reads an absolute table only by name) through a pointer. */
extern unsigned char box;
extern volatile unsigned int wbox;
extern const unsigned char ctab[];
void set_box(unsigned char v);
unsigned char own_value(void);
unsigned char r1, r3, r4, r5;
unsigned int r2;
const unsigned char *p;
void main(void)
{
	set_box(5);
	r1 = box + 1;
	r2 = wbox;
	box = 9;
	r3 = box + ctab[2];
#ifdef _QEL12
	r5 = ctab[3];
#else
	p = ctab;
	r5 = p[3];
#endif
	r4 = own_value();
	for (;;)
		;
}
