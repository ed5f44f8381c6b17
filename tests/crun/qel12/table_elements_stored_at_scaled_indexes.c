/* Words and longs read from constant tables at a byte index scaled in W and stored
   straight where they go: globals, autos of a frame spread over banks, elements and
   members at fixed places, a volatile, and the parameters of calls (first and later ones,
   of a word and of a long), with indexes from counters, parameters, elements and sums. */
/* dump: w1:2 w2:2 l1:4 vw:2 placed:2 sumw:2 suml:4 */
const unsigned int words[8] = { 0x0000, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF, 12345, 54321u };
const long longs[6] = { 0, -1, 0x12345678L, -0x7FFFFFFFL, 65536L, 255 };
unsigned int w1, w2, sumw;
unsigned long l1, suml;
unsigned int placed;
volatile unsigned int vw;
unsigned int arr[2];
struct { unsigned char tag; long v; } rec;
unsigned char picks[3] = { 7, 2, 5 };
unsigned char g = 3;

static unsigned int fold(unsigned char k, unsigned int a, unsigned int b)
{
    return (a ^ (b << 1)) + k;
}

static long lfold(unsigned char k, long a)
{
    return (a >> 3) + k;
}

static unsigned int pick_word(unsigned char j) { return words[j]; }

void main(void)
{
    unsigned char i;
    unsigned int a, b;
    unsigned long la, lb;

    for (i = 0; i < 8; i++) {
        a = words[i];
        b = words[7 - i];
        sumw += a - b;
        a = words[(i + 3) & 7];
        sumw += a >> 2;
        sumw ^= fold(i, words[i], words[(i + 1) & 7]);
    }
    for (i = 0; i < 6; i++) {
        la = longs[i];
        lb = longs[5 - i];
        suml += (unsigned long)la - (unsigned long)lb;
        suml ^= (unsigned long)lfold(i, longs[i]);
    }
    w1 = words[picks[0]];
    w2 = words[g + 1] + pick_word(picks[1]);
    l1 = longs[picks[2]];
    l1 ^= longs[g];
    vw = words[g];
    arr[0] = words[picks[1]];
    arr[1] = words[g + 2];
    rec.tag = 0x5A;
    rec.v = longs[picks[1]];
    placed = (arr[0] ^ arr[1]) + rec.tag + (unsigned int)rec.v + (unsigned int)(rec.v >> 16);
    for (;;) ;
}
