/* Word and long call results inside expressions: three calls of one helper summed, a
   signed fixed-point controller step with clamps and the high bytes of a long compared.
   short is the target's int, so the host computes at the same width. */
/* dump: integ:2 prev_err:2 r1:2 r2:2 s1:2 s2:2 s3:2 a1:4 a2:4 */
short integ, prev_err, r1, r2, s1, s2, s3;
long a1, a2;
short scale(long v, unsigned char sh)
{
    if (v < 0)
        return -(short)((-v) >> sh);
    return (short)(v >> sh);
}
short pid_step(short sp, short y)
{
    short e = sp - y, d;
    long acc;
    integ += e;
    if (integ > 2000)
        integ = 2000;
    else if (integ < -2000)
        integ = -2000;
    d = e - prev_err;
    prev_err = e;
    acc = (long)80 * e + (long)24 * integ + (long)40 * d;
    if (a1 == 0) a1 = acc; else a2 = acc;
    acc = scale(acc, 6);
    if (acc < 0)
        return 0;
    if (acc > 1023)
        return 1023;
    return (short)acc;
}
void main(void)
{
    r1 = pid_step(600, 0);
    r2 = pid_step(600, 127);
    s1 = scale(-1000L, 3);
    s2 = scale(100000L, 6);
    s3 = scale(-100000L, 6);
    for (;;) ;
}
