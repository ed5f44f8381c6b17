/* A 24-bit float widened to the 32-bit double and compared with constants: with zero,
   with constants that the float's own format holds (the test then reads the float as it
   is), with ones it does not hold (never equal) and with one above the float's precision
   that only an ordering test may use. The floats hold values that both formats keep. */
/* qelc: --float=24 --double=32 */
/* dump: zeros:2 exact:2 inexact:2 */
float values[6] = {0.0f, -1.5f, 1.5f, 2.25f, 1.0f, -3.0f};
unsigned int zeros, exact, inexact;

void main(void)
{
  unsigned char i;
  float f;
  for (i = 0; i < 6; i++) {
    f = values[i];
    zeros = zeros * 2 + ((double)f < 0.0);
    zeros = zeros * 2 + ((double)f >= 0.0);
    zeros = zeros * 2 + ((double)f == 0.0);
    exact = exact * 2 + ((double)f == 1.5);
    exact = exact * 2 + ((double)f != 2.25);
    exact = exact * 2 + ((double)f < 2.25);
    exact = exact * 2 + ((double)f > -1.5);
    inexact = inexact * 2 + ((double)f == 0.1);
    inexact = inexact * 2 + ((double)f != 0.1);
    inexact = inexact * 2 + ((double)f < 1.00000011920928955078125);
    inexact = inexact * 2 + ((double)f == 1.00000011920928955078125);
  }
  for (;;) ;
}
