/* dump: e:2 */
/* l2 and l4 share a parameter block; l3, below l2, calls l4, whose multiply helper must
   lie below l3, whose first product waits across the second call. */
short e;
static short l4(short x) { return x * 3 + 1; }
static short l3(short x) { return l4(x) - l4(x + 1); }
static short l2(short x) { return l3(x); }
static short via(short (*f)(short), short x) { return f(x); }
void main(void)
{
    e = via(l2, 7);
    e += via(l4, 3);
    e += l3(1);
    for (;;) ;
}
