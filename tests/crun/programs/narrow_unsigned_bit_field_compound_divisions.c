/* dump: by_int:2 by_long:2 remainder:2 through_pointer:2 by_unsigned:2 */
/* A compound division of an unsigned int bit-field narrower than int computes in int,
   the type C promotes the field to: divided by a negative int or long, the quotient is
   negative before it is stored back into the field's bits. */
struct s { unsigned a : 11; unsigned b : 7; };
struct s g = {1000, 100}, h = {1000, 100};
int minus_three = -3;
long minus_seven = -7;
unsigned int three = 3;
unsigned int by_int, by_long, remainder, through_pointer, by_unsigned;

void main(void)
{
    struct s *p = &h;
    g.a /= minus_three;
    by_int = g.a;
    g.a = 1000;
    g.a /= minus_seven;
    by_long = g.a;
    g.b %= minus_three;
    remainder = g.b;
    p->a /= minus_three;
    through_pointer = h.a;
    h.b /= three;
    by_unsigned = h.b;
    for (;;) ;
}
