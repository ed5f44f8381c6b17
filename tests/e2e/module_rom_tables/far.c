/* A module whose constant table lies past more than a page of code, which another
   module's table routine does not share. */
#define NOP asm("nop");
#define NOP10 NOP NOP NOP NOP NOP NOP NOP NOP NOP NOP
#define NOP100 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10 NOP10
void pad(void)
{
	NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100 NOP100
}
const char far_text[] = "far";
unsigned char far_length(const char *s)
{
	unsigned char n = 0;
	while (*s++)
		n++;
	return n;
}
