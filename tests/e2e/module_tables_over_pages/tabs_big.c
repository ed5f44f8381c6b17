/* A module whose constant tables pass a page together. */
#define R8(x) (x), (x) + 3, (x) + 6, (x) + 9, (x) + 12, (x) + 15, (x) + 18, (x) + 21
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
#define R256(x) R64(x), R64((x) + 30), R64((x) + 60), R64((x) + 90)
const char big_one[1280] = { R256(1), R256(2), R256(5), R256(7), R256(11) };
const char big_two[1024] = { R256(3), R256(4), R256(9), R256(13) };
/* This table is static, so other modules reach it only through big_at and big_pick. Its runs give
   256 + 256 + 64 + 3 × 8 = 600 bytes. */
static const char big_own[600] = { R256(17), R256(19), R64(23), R8(29), R8(31), R8(37) };
unsigned int big_sum(const char *p, unsigned int n)
{
	unsigned int s = 0;
	while (n--)
		s = (s << 1) + (s >> 15) + (unsigned char)*p++;
	return s;
}
unsigned char big_at(unsigned int i)
{
	return big_one[i] + big_two[i / 2] + big_own[i / 3];
}
const char *big_pick(unsigned char i)
{
	/* i = 2 gives big_own + 500, any other nonzero i gives big_two + 900, and zero gives big_one +
	   1200. main_big.c sums 100, 124 and 80 bytes from these, each ending exactly at its table's
	   end. */
	return i == 2 ? big_own + 500 : i ? big_two + 900 : big_one + 1200;
}
