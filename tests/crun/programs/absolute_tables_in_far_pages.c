/* Absolute constant tables in pages of program memory other than the one of the table
   routine (stringdir, with the program's code in the first page): a call takes its page
   from PCLATH, which holds the table's address, so each table is read through a jump of
   its own in its own page. Bytes at a variable and at a constant index, words and longs
   by element, a whole word, into every kind of destination; a pointer that walks a far
   table or points into an ordinary one is read through stringtab, which is called on its
   own page and leaves PCLATH on the byte's. */
/* dump: bsum:2 wsum:2 lsum:4 first:1 w3:2 l1:4 whole:2 psum:2 pick:1 after:1 */
const unsigned char bytes[5] @ 0x900 = {3, 5, 7, 11, 13};
const unsigned int words[4] @ 0x1234 = {1000, 2000, 3000, 4000};
const unsigned long longs[3] @ 0x1A00 = {100000, 200000, 300001};
const unsigned int single @ 0x0F80 = 0x1234;
unsigned int bsum, wsum, whole, w3;
unsigned long lsum, l1;
unsigned char first, i, pick, after;
const unsigned char nearby[3] = {40, 50, 60};
unsigned int psum;
const unsigned char *p;

void main(void)
{
  for (i = 0; i < 5; i++) bsum = bsum * 3 + bytes[i];
  for (i = 0; i < 4; i++) wsum += words[i] + i;
  for (i = 0; i < 3; i++) lsum += longs[i] << i;
  first = bytes[0] + bytes[4];
  w3 = words[3];
  l1 = longs[1];
  whole = single;
  for (p = bytes; p != bytes + 5; p++) psum = psum * 2 + *p;
  p = i ? nearby : bytes + 1;
  pick = p[2];
  after = i + 1;
  for (;;) ;
}
