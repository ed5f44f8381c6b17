/* The data EEPROM's read and write routines, made for one chip by the source that
 * includes this file: it names the routines (EE_READ, EE_WRITE), the registers'
 * addresses (EE_DATA, EE_ADR, EE_CON1, EE_CON2) and the EECON1 bits that select program
 * memory or configuration space instead of the EEPROM (EE_OTHER_SPACE). */

static volatile unsigned char ee_data @ EE_DATA;
static volatile unsigned char ee_adr @ EE_ADR;
static volatile unsigned char ee_con1 @ EE_CON1;
static volatile unsigned char ee_con2 @ EE_CON2;
static volatile unsigned char ee_intcon @ 0x0B;

#define EE_RD	0x01
#define EE_WR	0x02
#define EE_WREN	0x04
#define EE_GIE	0x80

unsigned char
EE_READ(unsigned char addr)
{
	while (ee_con1 & EE_WR)
		continue;
	ee_adr = addr;
	ee_con1 &= ~EE_OTHER_SPACE;
	ee_con1 |= EE_RD;
	return ee_data;
}

/* The write waits for the one before it to end; interrupts stay off through the unlock
 * sequence (55h, AAh, then WR), which must not be broken up. */
void
EE_WRITE(unsigned char addr, unsigned char value)
{
	unsigned char gie;

	while (ee_con1 & EE_WR)
		continue;
	ee_adr = addr;
	ee_data = value;
	ee_con1 &= ~EE_OTHER_SPACE;
	ee_con1 |= EE_WREN;
	gie = ee_intcon & EE_GIE;
	ee_intcon &= ~EE_GIE;
	ee_con2 = 0x55;
	ee_con2 = 0xAA;
	ee_con1 |= EE_WR;
	ee_intcon |= gie;
	ee_con1 &= ~EE_WREN;
}
