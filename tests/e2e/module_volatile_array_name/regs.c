/* A module compiled on its own that names another module's volatile array in a statement
   of its own, which reads nothing, and writes and reads its elements. */
extern volatile int regs[];
extern volatile unsigned char flags[];
int poke(int v)
{
	regs;
	flags;
	regs[1] = v;
	flags[2] |= 4;
	return regs[0] + flags[2];
}
