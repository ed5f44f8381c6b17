/* The 24-bit float (the default) to and from long on Q12A, with values the format holds
   exactly (so that the host's float gives the same): each long goes to a float and
   back; the largest magnitude and a small positive value. */
/* dump: r_l:4 r_p:4 */
long r_l, r_p;
float f;

long round_trip(long x)
{
    f = x;
    return (long)f;
}

void main(void)
{
    r_l = round_trip(-2147483647L - 1);
    r_p = round_trip(12345);
    for (;;) ;
}
