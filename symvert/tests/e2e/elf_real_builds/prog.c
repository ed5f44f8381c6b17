/* Four passes set total to twice(total + i), ending at 22, while table gets 0 to 3. */
unsigned char table[4];
unsigned char *cursor;
unsigned char count;
static int total;
int twice(int v) { return v + v; }
void main(void)
{
  unsigned char i;
  cursor = table;
  for (i = 0; i < 4; i++) {
    total = twice(total + i);
    *cursor++ = count++;
  }
}
