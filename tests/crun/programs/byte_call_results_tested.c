/* dump: hits:2 calls:1 left:1 */
/* Byte results of calls tested against 0 where the call leaves them: 0, 1, the sign bit
   alone and all bits, with "!", "==", "!=", in a loop's condition, inside "&&" and as a
   value; the calls count themselves, so a test that calls twice or not at all shows. */
const unsigned char rets[4] = {0, 1, 0x80, 0xFF};
unsigned char k, calls, left;
unsigned int hits;

unsigned char get(void)
{
    calls++;
    return rets[k & 3];
}

unsigned char countdown(void)
{
    calls++;
    return left ? left-- : 0;
}

void note(unsigned char t)
{
    hits = (unsigned int)(hits * 3u + t);
}

void main(void)
{
    for (k = 0; k < 8; k++) {
        if (get()) note(1); else note(0);
        if (!get()) note(1); else note(0);
        if (get() == 0) note(1); else note(0);
        if (get() != 0 && k > 2) note(1); else note(0);
        note(get() == 0);
        left = k;
        while (countdown() != 0)
            note(2);
    }
    for (;;) ;
}
