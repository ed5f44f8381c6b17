/* Two numbers in one table and no C function: the call fills the first's block, which
   the second's entry copies into its own. */
typedef int (*fp)(int);
unsigned char hits, k;
int nr[2];
fp nums[2] = { (fp)0x2C0, (fp)0x200 };
void main(void)
{
    for (k = 0; k < 2; k++) nr[k] = nums[k](0x1234 + k);
    for (;;) ;
}
