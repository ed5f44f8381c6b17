/* An absolute constant object beside ordinary constant tables: its values go to its own
   address in program memory (a psect of its own that the driver places there), and
   the program's other tables, read at every index, are unchanged by it. C code reads
   it too, through the same routine as the other tables. */
/* dump: sum:2 last:1 psum:2 */
const unsigned char placed[3] @ 0x400 = {7, 8, 9};
const unsigned char squares[6] = {0, 1, 4, 9, 16, 25};
const char greeting[] = "hello";
unsigned int sum, psum;
unsigned char last, i;

void main(void)
{
  for (i = 0; i < 6; i++) sum = sum + squares[i] * 3 + greeting[i];
  last = greeting[4];
  for (i = 0; i < 3; i++) psum = psum * 10 + placed[i] + squares[i + 2];
  for (;;) ;
}
