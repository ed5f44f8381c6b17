/* Reads far.c's constant text directly and through far_length, and also hands far_length this
   module's own text. A 1300-nop function in each module pushes the two modules' tables more than a
   page apart. */
#define NOP asm("nop");
#define NOP10 NOP NOP NOP NOP NOP NOP NOP NOP NOP NOP
#define NOP100 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10
extern const char far_text[];
unsigned char far_length(const char *s);
void pad(void);
const char near_text[] = "near";
unsigned char r1, r2, r3;
volatile unsigned char k = 1;
static void main_pad(void)
{
	NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100
}
void main(void)
{
	r1 = far_text[k];
	/* far_length("near") is 4. */
	r2 = far_length(near_text) + far_text[2];
	if (k)
		main_pad();
	r3 = far_length(far_text);
	pad();
	for (;;)
		;
}
