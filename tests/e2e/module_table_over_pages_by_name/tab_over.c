/* A module whose constant tables are each longer than a page: they lie over pages. */
#define R8(x) (x), (x) + 3, (x) + 6, (x) + 9, (x) + 12, (x) + 15, (x) + 18, (x) + 21
/* R8 gives 8 entries, R64 gives 64 and R256 gives 256, so the byte table's count is a multiple of
   these runs. */
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
#define R256(x) R64(x), R64((x) + 30), R64((x) + 60), R64((x) + 90)
#define W8(x) (x) * 257u, (x) * 263u, (x) * 269u, (x) * 271u, (x) * 277u, (x) * 281u, (x) * 283u, (x) * 293u
#define W64(x) W8(x), W8((x) + 1), W8((x) + 2), W8((x) + 3), W8((x) + 4), W8((x) + 5), W8((x) + 6), W8((x) + 7)
#define W256(x) W64(x), W64((x) + 9), W64((x) + 17), W64((x) + 33)
/* Nine R256 runs give 2304 bytes, exactly the size; the largest value, 23 + 90 + 7 + 21 = 141,
   fits a byte. */
const unsigned char over_bytes[2304] = { R256(1), R256(2), R256(5), R256(7), R256(11), R256(13), R256(17), R256(19), R256(23) };
/* Four W256 runs, one W64 and five W8 give 1024 + 64 + 40 = 1128 words, exactly the size. */
const unsigned int over_words[1128] = { W256(1), W256(2), W256(3), W256(4), W64(5), W8(6), W8(7), W8(8), W8(9), W8(10) };
unsigned char own_byte(unsigned int i)
{
	return over_bytes[i];
}
