/* Sums the bytes that a pointer it is handed reaches. */
unsigned char sum_ptr(const unsigned char *p, unsigned char n)
{
	unsigned char s = 0;
	while (n--)
		s += *p++;
	return s;
}
