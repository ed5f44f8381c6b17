/* The C side: defines what the hand-made object asks for, refers to nothing else. */
unsigned char need_from_c;

void main(void)
{
  need_from_c = 5;
  for (;;) ;
}
