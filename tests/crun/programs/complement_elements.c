/* x = ~x where x is a word or a long at a variable index or through a pointer (read,
   complemented and stored again), beside a byte element. */
/* dump: b:2 w:4 l:8 */
#ifdef __QELC__
typedef unsigned int u16; typedef long i32;
#else
typedef unsigned short u16; typedef int i32;
#endif
unsigned char b[2] = {0x0F, 0x80};
u16 w[2] = {0x8001, 0};
i32 l[2] = {-2, 0x7FFFFFFF};
unsigned char i = 1;
u16 *p;

void main(void)
{
  b[i] = ~b[i];
  w[i] = ~w[i];
  l[i - 1] = ~l[i - 1];
  p = w;
  *p = ~*p;
  l[i] = ~l[i];
  for (;;) ;
}
