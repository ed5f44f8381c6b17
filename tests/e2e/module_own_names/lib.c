/* Names the main module has as well, each its own here. */
static unsigned char count = 10;

static unsigned char step(void) {
  static unsigned char calls;
  calls++;
  count += 3;
  return (unsigned char)(count + calls);
}

unsigned long table[3] = {0x11223344UL, 0x55667788UL, 0x99AABBCCUL};
unsigned char bytes[5] = {5, 6, 7, 8, 9};
extern unsigned char main_bytes[];

unsigned char lib_step(void) { return step(); }

/* Its own array, then one of the main module at an index. */
unsigned char lib_sum(unsigned char i) {
  unsigned char own = bytes[i];
  return (unsigned char)(own + main_bytes[i]);
}
