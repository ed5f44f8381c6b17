/* A member of a structure that a call returns, read inside another call's argument (a
   function of the program's own, or the helper of a multiplication, division or
   remainder): the structure's call is made first. */
/* dump: r:2 q:4 */
struct pt { signed char x; int y; };
struct pl { long a; unsigned char b; };
short r;
long q;
static struct pt mk(signed char x, int y) { struct pt p; p.x = x; p.y = y; return p; }
static struct pl ml(long a) { struct pl p; p.a = a; p.b = (unsigned char)a; return p; }
static void fold(int v) { r = r * 31 + v; }
void main(void)
{
    fold(mk(5, 6).y);
    fold(mk(-7, 8).x);
    fold(mk(1, 2).y + mk(3, 4).x);
    r = (int)mk(5, 6).y * r;
    r = r / mk(2, 3).y + r % mk(0, 7).y;
    q = ml(-100000L).a * ml(3).b;
    for (;;) ;
}
