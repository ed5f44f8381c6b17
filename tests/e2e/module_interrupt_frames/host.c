/* What the program computes, at the target's widths. */
#include <stdint.h>
#include <stdio.h>
int main(void)
{
	uint32_t m1 = 0, lacc = 0;
	uint16_t m2 = 0, wacc = 0;
	int32_t m3 = 0;
	uint8_t m4[10] = {0}, ring[8] = {0}, n, ticks = 0, idx = 0;
	for (n = 0; n < 60; n++) {
		/* Repeats main.c's first loop at the target's own widths, so the unsigned long, unsigned
		   int and long results wrap and truncate as they do there. */
		m1 = m1 * 7 + n;
		m2 = (uint16_t)((m2 + n * 13) % 1001);
		/* The division truncates toward zero, as it does on the target. */
		m3 = (m3 - (int32_t)n * 1000) / 3;
		m4[n % 10] += (uint8_t)((uint8_t)(m2 >> 1) ^ n);
	}
	/* Replays isr's first 40 interrupts, which is the count that main.c waits for. */
	while (ticks < 40) {
		ticks++;
		lacc = lacc * 3 + ticks;
		wacc = (uint16_t)((wacc << 3) ^ (wacc >> 2) ^ ticks);
		/* The mask wraps the index, so the ninth value overwrites slot 0. */
		ring[idx++ & 7] = (uint8_t)(wacc / 7);
	}
	printf("_m1 = 0x%08X _m2 = 0x%04X _m3 = 0x%08X _m4 =", m1, m2, (uint32_t)m3);
	for (n = 0; n < 10; n++) printf(" %02X", m4[n]);
	printf(" _ticks = 0x%02X _lacc = 0x%08X _wacc = 0x%04X _ring =", ticks, lacc, wacc);
	for (n = 0; n < 8; n++) printf(" %02X", ring[n]);
	printf("\n");
	return 0;
}
