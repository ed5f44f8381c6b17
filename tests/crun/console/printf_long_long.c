/* printf's "ll" conversions through the library formatter, against the host's printf:
   long long is the target's long (4 bytes), and the values passed fit it, so they
   print alike at either width; the arguments after them are read in their places. */
/* chips: Q14A Q14EA */
#include <stdio.h>

volatile unsigned char con;
void putch(char c) { con = c; }

long long ll;
unsigned long long ull;

void main(void)
{
    ll = -123456789LL;
    ull = 4000000000ULL;
    printf("[%lld] [%lli] [%llu] [%llx] [%llX] [%llo]\n", ll, 2147483647LL, ull, 0xdeadbeefULL, 0x1234ULL, 8ULL);
    printf("[%12lld] [%-12lld] [%+lld] [%.10llu] [%#llx]\n", 70000LL, -70000LL, 5LL, 17ULL, 255ULL);
    printf("[%lld %d %llu %s]\n", -1LL, 42, 0ULL, "end");
    for (;;) ;
}
