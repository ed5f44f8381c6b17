/* main calls tock through a function pointer, then calls twice directly with the updated ticks. */
unsigned char ticks, out;
void (*hook)(void);

void tock(void)
{
  ticks = ticks + 2;
}

unsigned char twice(unsigned char x)
{
  return x + x;
}

void main(void)
{
  hook = tock;
  hook();
  out = twice(ticks);
  for (;;) ;
}
