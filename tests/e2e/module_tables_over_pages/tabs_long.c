/* A module with one constant table longer than a page. */
#define R8(x) (x), (x) + 3, (x) + 6, (x) + 9, (x) + 12, (x) + 15, (x) + 18, (x) + 21
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
#define R256(x) R64(x), R64((x) + 30), R64((x) + 60), R64((x) + 90)
/* Nine runs of 256 fill all 2304 entries. */
const char long_one[2304] = { R256(1), R256(2), R256(5), R256(7), R256(11), R256(13), R256(17), R256(19), R256(23) };
unsigned char long_at(unsigned int i)
{
	/* Reads i and i + 1000, so i stays below 1304. main_long.c's largest index, 1290, reads entry
	   2290. */
	return long_one[i] + long_one[i + 1000];
}
const char *long_from(unsigned int i)
{
	/* main_long.c dereferences long_from(1234 + 1000), entry 2234, within the table. */
	return long_one + i;
}
