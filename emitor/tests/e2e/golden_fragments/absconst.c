/* Places a three-byte constant array at address 0x400, beside one plain global store. */
unsigned char out;
const unsigned char placed[3] @ 0x400 = {7, 8, 9};
void main(void)
{
  out = 1;
  for (;;) ;
}
