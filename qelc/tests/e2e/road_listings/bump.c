/* Defines count, starting at one, and bump, which adds its argument. */
unsigned char count = 1;
void bump(unsigned char by)
{
  count += by;
}
