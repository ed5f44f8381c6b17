/* A word changed in place by a constant of one byte (no add into its high byte), by 1
   (an increment that carries when the low byte wraps) and by -1, across the carries; a
   byte's single bit tested by a jump where the byte lies, in arrays that fill several
   banks, so that the condition selects another bank than the paths around it. */
/* dump: w:16 v:4 n:2 m:2 hits:1 tail:1 */
unsigned short w[8] = {0x00FF, 0xFFFF, 0x0000, 0x0100, 0x12FE, 0x7FFF, 0x8000, 0x00C8};
volatile unsigned short v[2] = {0x01FF, 0x0000};
short n = -1, m = 255;
unsigned char pad0[40], pad1[40], pad2[40];
unsigned char flags[4] = {0x80, 0x01, 0x7E, 0x10};
unsigned char hits, tail;

void main(void)
{
    unsigned char i;
    w[0] += 1;          /* 0x00FF: carry into the high byte */
    w[1] = w[1] + 1;    /* 0xFFFF wraps to 0 */
    w[2] += 0xFFFF;     /* 0 - 1 */
    w[3] = w[3] - 1;    /* borrow from the high byte */
    w[4] += 200;
    w[5] = w[5] + 255;
    w[6] -= 1;
    w[7] += 56;         /* the low byte wraps to 0 */
    v[0] += 1;
    v[1] = v[1] - 1;
    n = n + 1;
    m += 1;
    pad0[3] = 1;
    pad1[5] = 2;
    pad2[7] = 3;
    for (i = 0; i < 4; i++) {
        if (flags[i] & 0x80) hits += 1;
        if (!(flags[i] & 0x10)) hits += 16;
        if ((flags[i] & 0x01) != 0) pad2[i] = i;
        if (pad2[i] & 2) tail |= (unsigned char)(1 << i);
    }
    tail += pad0[3] + pad1[5];
    for (;;) ;
}
