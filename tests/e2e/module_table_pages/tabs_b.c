/* Another module of constant tables, which together with the first and the main
   module's pass the first page. */
#define R8(x) (x), (x) + 5, (x) + 10, (x) + 15, (x) + 20, (x) + 25, (x) + 30, (x) + 35
#define R64(x) R8(x), R8((x) + 2), R8((x) + 4), R8((x) + 6), R8((x) + 8), R8((x) + 10), R8((x) + 12), R8((x) + 14)
#define R256(x) R64(x), R64((x) + 40), R64((x) + 80), R64((x) + 120)
const char b_big[1280] = { R256(3), R256(4), R256(9), R256(11), R256(13) };
extern const char a_big[];
unsigned char b_at(unsigned int i)
{
	return b_big[i];
}
unsigned char a_at(unsigned int i)
{
	return a_big[i];
}
unsigned char b_read(const char *p, unsigned int i)
{
	return p[i];
}
