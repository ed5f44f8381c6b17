/* A statement that fits the code rules when it is made, but not once the optimisation of
   the function puts a value it knows in its place (l399 is 0 after l399 &= ...): the
   statement is made of simpler ones again. */
/* dump: l420:4 g134:2 n:1 */
struct S0 { unsigned char f0; unsigned f1; unsigned f2; };
struct S0 g255 = {0xE2, 0xFB50, 0x92D6};
int g134 = 0x7B29, g90, g5 = 3;
long l420 = 0xCE0A9068L;
unsigned char n;
static signed char mul(signed char a, signed char b) { return a * b; }
static void f(unsigned char p15)
{
    long l399 = 0;
    struct S0 l331 = {1, 2, 3};
    signed char l419 = -4;
    l420 &= (((l399 &= (g90 = g5)) != (g134 = (+(g255.f2 |= (p15 | (n > p15)))))) > (((mul((l419 |= p15), l331.f1)) ^ 0x276D528F) <= g255.f0));
}
void main(void) { f(1); f(0); for (;;) ; }
