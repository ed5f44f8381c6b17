/* Enough small globals to fill common memory, as the main module places them there
   first; they are checked after the interrupts have come. */
extern volatile unsigned char ticks;
unsigned char a, b, c, d, e, f, g, h, i, j, k, l;
unsigned char m = 3;
unsigned int sum;
void main(void)
{
	unsigned char n;
	asm("movlw 090h");
	asm("movwf 0Bh");
	for (n = 0; n < 40; n++) {
		a++; b += 2; c += 3; d ^= n; e = n; f = e + a; g = b - c; h = d | 1;
		i = n & 7; j = i + 1; k = j * 2; l = k + m;
		sum += (unsigned)(a + b + c + d + e + f + g + h + i + j + k + l);
	}
	asm("clrf 0Bh");
	for (;;)
		;
}
