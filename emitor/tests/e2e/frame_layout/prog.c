/* A frame laid out from its bottom: temporaries, autos, parameters. */
unsigned char out[8];
unsigned int total;

unsigned int mix(unsigned int a, unsigned char n)
{
	unsigned char table[6];
	unsigned char i, hot;
	for (i = 0; i < 6; i++)
		table[i] = (unsigned char)(a >> i) + n;
	hot = 0;
	for (i = 0; i < 6; i++)
		hot = (unsigned char)(hot ^ table[i]) + i + hot + n;
	return a * hot + table[5];
}

void main(void)
{
	unsigned char k;
	for (k = 0; k < 8; k++)
		out[k] = (unsigned char)mix(total + k, k);
	total = mix(out[3], out[7]);
	for (;;)
		;
}
