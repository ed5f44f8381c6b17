/* A function whose code passes a page, made of little but reads of word and long
   constant tables at a computed index: each read writes the table's page to PCLATH once
   and calls the table's entry two or four times, and the part of the function that ends
   where its page fills must not end between those calls (the long jump to the next part
   leaves PCLATH on that part's page, and the next call jumped off the code). */
/* dump: acc:4 w:2 */
const long ltab[16] = {1, -2, 300000L, 4, 5, -600000L, 7, 8, 9, 10, 0x7FFF0000L, 12, 13, 14, 15, 16};
const int wtab[16] = {100, -200, 300, 400, 500, -600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600};
long acc;
int w;
volatile unsigned char i = 3;

#define R(k)                       \
  acc += ltab[(i + (k)) & 15];     \
  w += wtab[(i + (k) + 1) & 15];   \
  w -= wtab[(i + (k) + 2) & 15];
#define R4(k) R(k) R((k) + 1) R((k) + 2) R((k) + 3)
#define R16(k) R4(k) R4((k) + 4) R4((k) + 8) R4((k) + 12)

void main(void)
{
  R16(0)
  R16(16)
  R4(32)
  R4(36)
  for (;;) ;
}
