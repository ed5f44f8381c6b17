/* A module that reads a table of assembly by name. */
extern const char asmtab[];
unsigned char m_at(unsigned char i)
{
	return asmtab[i];
}
