/* dump: crc:1 sc:1 acc:1 wl:4 ul:4 nb:1 ck:2 */
/* A conditional value converted to the type it is stored in or returned as, which each
   arm now takes on its own: a byte chosen from two int expressions of bytes (a reflected
   CRC step, whose test reads the byte stored), a signed byte from negative ints, a sum
   into a byte, longs from int arms that are negative (widened through the conditional's
   own type, signed or unsigned), a byte from long arms, and a byte function's result. */
const unsigned char data[6] = {0x02, 0x1C, 0xB8, 0x01, 0x00, 0xA2};
unsigned char crc, acc, nb, k;
signed char sc;
long wl;
unsigned long ul;
unsigned int ck;
int m = -300;
long big = 0x12345678L;

unsigned char pick(unsigned char v)
{
    return (unsigned char)((v & 0x10) ? (v >> 1) ^ 0x8C : v + 0x100);
}

void main(void)
{
    unsigned char i, j, b;
    for (i = 0; i < sizeof data; i++) {
        b = data[i];
        for (j = 0; j < 8; j++) {
            crc = (unsigned char)(((crc ^ b) & 1) ? (crc >> 1) ^ 0x8C : crc >> 1);
            b >>= 1;
        }
        k = data[i];
        sc = (signed char)((k & 1) ? m : -k);
        acc += (unsigned char)(k > 0x80 ? k * 3 : k - 500);
        wl = (long)((k & 2) ? m : 1000);
        ul = (unsigned long)((k & 4) ? -2 : 7) + (unsigned long)((k & 8) ? 60000u : 5u);
        ul ^= (unsigned long)((k & 4) ? m : 7);
        wl ^= (long)((k & 1) ? 65000u : 40000u);
        nb = (unsigned char)((k & 0x20) ? big : big >> 8);
        ck = (unsigned int)(ck * 31u + pick(k) + (unsigned char)sc + nb + (unsigned int)wl + (unsigned int)(ul >> 8));
    }
    for (;;) ;
}
