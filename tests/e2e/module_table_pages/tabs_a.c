/* A module of constant tables, more than a third of the first page. */
#define R8(x) (x), (x) + 3, (x) + 6, (x) + 9, (x) + 12, (x) + 15, (x) + 18, (x) + 21
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
#define R256(x) R64(x), R64((x) + 30), R64((x) + 60), R64((x) + 90)
const char a_big[1024] = { R256(1), R256(2), R256(5), R256(7) };
const char a_text[] = "module a";
unsigned int a_sum(const char *p, unsigned int n)
{
	unsigned int s = 0;
	while (n--)
		s = (s << 1) + (s >> 15) + (unsigned char)*p++;
	return s;
}
const char *a_pick(unsigned char i)
{
	return i ? a_big + 700 : a_text;
}
