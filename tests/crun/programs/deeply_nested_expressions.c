/* A statement whose expression is nested 120 parentheses deep, as random program
   generators write them, and calls nested within calls: both build and compute as the
   host does. */
/* dump: r:1 s:1 */
unsigned char a = 3, b = 0x5A, c = 7, r, s;
static unsigned char f(unsigned char x, unsigned char y) { return (unsigned char)(x + y + 1); }
void main(void)
{
    r = ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((a + 1) ^ b) - c) | (b & 8)) + 5) ^ b) - c) | (b & 128)) + 2) ^ b) - c) | (b & 8)) + 6) ^ b) - c) | (b & 128)) + 3) ^ b) - c) | (b & 8)) + 7) ^ b) - c) | (b & 128)) + 4) ^ b) - c) | (b & 8)) + 1) ^ b) - c) | (b & 128)) + 5) ^ b) - c) | (b & 8)) + 2) ^ b) - c) | (b & 128)) + 6) ^ b) - c) | (b & 8)) + 3) ^ b) - c) | (b & 128)) + 7) ^ b) - c) | (b & 8)) + 4) ^ b) - c) | (b & 128)) + 1) ^ b) - c) | (b & 8)) + 5) ^ b) - c) | (b & 128)) + 2) ^ b) - c) | (b & 8)) + 6) ^ b) - c) | (b & 128)) + 3) ^ b) - c) | (b & 8)) + 7) ^ b) - c) | (b & 128)) + 4) ^ b) - c) | (b & 8)) + 1) ^ b) - c) | (b & 128)) + 5) ^ b) - c) | (b & 8)) + 2) ^ b) - c) | (b & 128)) + 6) ^ b) - c) | (b & 8)) + 3) ^ b) - c) | (b & 128)) + 7) ^ b) - c) | (b & 8)) + 4) ^ b) - c) | (b & 128)) + 1) ^ b) - c) | (b & 8)) + 5) ^ b) - c) | (b & 128));
    s = f(f(f(f(f(f(f(f(f(f(f(f(a, b), b), b), b), b), b), b), b), b), b), b), b);
    for (;;) ;
}
