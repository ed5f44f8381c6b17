/* Arrays larger than a bank start at zero like every other object without an
   initialiser: the start-up code clears them at their linear addresses, one longer than
   the 255 bytes that one pass of its loop counts as well. */
/* dump: n:4 m:2 primes:2 tail:1 */
unsigned char big[300];
int words[60];
static unsigned char sieve[100];
long n;
int m, primes;
unsigned char tail;

void main(void) {
  int i, j;
  for (i = 0; i < 300; i++) n += big[i];
  for (i = 0; i < 60; i++) m += words[i];
  for (i = 2; i < 100; i++)
    if (!sieve[i])
      for (j = i * i; j < 100; j += i) sieve[j] = 1;
  for (i = 2; i < 100; i++)
    if (!sieve[i]) primes++;
  big[299] = 1;
  tail = big[299] + big[298];
  for (;;) ;
}
