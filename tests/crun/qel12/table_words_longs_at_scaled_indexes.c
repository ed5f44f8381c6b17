/* Words and longs read from constant tables at an offset computed in W: a byte index
   (a loop counter, a parameter, a global, an element, a sum with a constant and an int
   index) scaled by the element's size, the elements summed, compared and passed on. */
/* dump: ws:2 ls:4 hits:1 last:4 pw:2 mx:2 */
const unsigned int words[8] = { 1, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFFFF, 12345, 54321u };
const long longs[6] = { 1, -1, 0x12345678L, -0x7FFFFFFFL, 65536L, 255 };
unsigned int ws, pw, mx;
unsigned long ls, last;
unsigned char hits, g = 5;
unsigned char picks[3] = { 7, 0, 3 };
int k = 4;

static unsigned int word_at(unsigned char j) { return words[j]; }
static long long_at(unsigned char j) { return longs[j]; }

void main(void)
{
    unsigned char i;
    for (i = 0; i < 8; i++) {
        ws += words[i] ^ (unsigned int)i;
        if (words[i] > words[(i + 1) & 7])
            hits++;
        if (words[i] > mx)
            mx = words[i];
    }
    for (i = 0; i < 6; i++) {
        ls += (unsigned long)longs[i];
        if (longs[i] < longs[5 - i])
            hits += 16;
    }
    last = (unsigned long)longs[g] + (unsigned long)long_at(picks[2] + 1) + (unsigned long)longs[k];
    pw = words[picks[0]] + word_at(picks[1]) + words[g + 1] + words[k];
    for (;;) ;
}
