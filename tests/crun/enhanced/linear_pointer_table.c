/* An array of pointers larger than a bank lives in linear memory: each element is read
   through FSR0 and becomes FSR0 in turn for the byte it points to. */
/* dump: k:2 m:1 */
unsigned char *ptrs[45];
unsigned char small[3];
unsigned int k;
unsigned char m;

void main(void) {
  unsigned char i;
  for (i = 0; i < 45; i++) ptrs[i] = &small[i % 3];
  small[0] = 1, small[1] = 2, small[2] = 4;
  k = 0;
  for (i = 0; i < 45; i++) k += *ptrs[i];
  *ptrs[44] = 9;
  m = small[2];
  for (;;) ;
}
