/* Both arguments of a helper call call the same helper (a remainder of two remainders):
   the second is worked out into a temporary before either is stored. A random program,
   reduced. */
/* dump: z:2 */
unsigned short z = 0xffff, e = 105;
signed char s;
void main(void)
{
    z &= (unsigned short)(50326u % (e | 1)) % (unsigned short)((unsigned short)s % 19183u | 1) ? 5 : 60438u;
    for (;;) ;
}
