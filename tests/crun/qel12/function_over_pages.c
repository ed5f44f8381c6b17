/* One function whose code passes QEL12's 512-word page, on a chip of two pages: it is
   written in parts joined by long jumps. Its loop runs from the first part into the
   second and back, its branches jump across the parts, and it calls another function
   and is called through the jump table. */
/* dump: sum:2 acc:4 mix:1 trail:2 count:1 */
volatile unsigned char v;
unsigned int sum;
unsigned long acc;
unsigned char mix, count;
unsigned int trail;

unsigned char twist(unsigned char x) { return (unsigned char)((x << 1) ^ (x >> 3) ^ 0x5A); }

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define S4(k) S1(k) S1(k + 1) S1(k + 2) S1(k + 3)
#define S16(k) S4(k) S4(k + 4) S4(k + 8) S4(k + 12)

void work(unsigned char rounds)
{
    unsigned char i;
    for (i = 0; i < rounds; i++) {
        S16(1)
        acc += (unsigned long)sum * (i + 1);
        if (sum > 4000) {
            trail += i;
            continue;
        }
        S4(40) S4(44)
        mix = twist(mix + i);
        if (i == 2)
            break;
        S1(90)
    }
    count = i;
    trail ^= (unsigned int)(acc >> 7);
}

void main(void)
{
    work(5);
    work(3);
    for (;;) ;
}
