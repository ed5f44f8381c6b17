/* dump: wide:2 narrow:1 rest:1 at_call:2 narrow_at_call:1 by_unsigned:1 */
/* A compound division or remainder of an unsigned bit-field by a negative signed value,
   where the field's place is read once (a volatile structure, an element at an index
   that a call gives), computes in int as C promotes the field: the quotient is negative
   before it is stored back into the field's bits. A field of a byte's unit divides as
   any narrow unsigned does. */
struct w { unsigned a : 11; unsigned b : 4; };
struct n { unsigned c : 3; unsigned d : 4; };
volatile struct w vw = {1000, 9};
volatile struct n vn = {1, 9};
struct n arr[2] = {{1, 9}, {1, 9}};
struct w wa[2] = {{1000, 9}, {1000, 9}};
int minus_three = -3;
signed char minus_seven = -7;
unsigned char k = 1, seven = 7;
unsigned int wide, at_call;
unsigned char narrow, rest, narrow_at_call, by_unsigned;
static unsigned char idx(void) { return k; }

static void volatile_places(void)
{
    vw.a /= minus_three;
    wide = vw.a;
    vn.d /= minus_seven;
    narrow = vn.d;
    vw.b %= minus_seven;
    rest = vw.b + 16 * vn.c;
}

static void places_at_calls(void)
{
    wa[idx()].a /= minus_three;
    at_call = wa[1].a;
    arr[idx()].d /= minus_seven;
    narrow_at_call = arr[1].d;
    arr[idx()].d = 9;
    arr[idx()].d /= seven;
    by_unsigned = arr[1].d;
}

/* (two functions: QEL12 holds a function's code in a page) */
void main(void)
{
    volatile_places();
    places_at_calls();
    for (;;) ;
}
