static unsigned char count = 1;

static unsigned char step(void) {
  static unsigned char calls = 100;
  calls++;
  return (unsigned char)(count++ + calls);
}

extern unsigned long table[3];
extern unsigned char bytes[5];
/* more than common memory holds (but on Q12A) */
#ifndef MAIN_BYTES
#define MAIN_BYTES 18
#endif
unsigned char main_bytes[MAIN_BYTES] = {40, 50, 60, 70};
unsigned char lib_step(void);
unsigned char lib_sum(unsigned char i);

volatile unsigned char k = 1;
unsigned long r1;
unsigned char r2, r3, r4, r5, r6;

int main(void) {
  int i = k + 1;
  unsigned char j = k;
  /* arrays of the other module at an int and at a byte index */
  r1 = table[i];
  r2 = bytes[j];
  r3 = lib_step();
  r4 = step();
  r3 += lib_step();
  r4 += step();
  r5 = lib_sum(j);
  r6 = count;
  for (;;)
    ;
}
