/* Warning 751 is for a constant of the source that its type cannot hold, not for the
   mask or sign of a signed bit-field wider than a byte read into a byte, nor for a
   constant operand of an operation whose result is narrowed (its low bits are all that
   count). Only the marked lines are warned. */
struct s { signed int f : 11; unsigned g : 3; signed int h : 12; };
struct s x = {1000, 3, -5};
unsigned int u = 700;
unsigned char c;
signed char sc;
int r;

void main(void)
{
    sc = x.f;
    sc = x.f--;
    sc = --x.f;
    c = (x.h -= 1);
    sc = (x.h = u);
    c = (unsigned char)(u + 300);
    sc = u & 0x3FF;
    c = 300;                  /* 355, from the parser */
    sc = -200;                /* 751 */
    r = x.f + x.h + c + sc;
    for (;;) ;
}
