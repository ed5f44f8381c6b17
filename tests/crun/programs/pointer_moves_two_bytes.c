/* Two-byte pointers into program memory moved by a variable: a table longer than a
   page of program memory (its pointers take two bytes), walked and summed through a
   pointer stepped by a variable, by a signed byte and by a word, passed moved, and read
   at a word index past 255 and below zero and at an index plus a constant. */
/* dump: sum:2 back:2 r:9 */
#ifdef __QELC__
typedef unsigned int u16;
typedef int i16;
#else
typedef unsigned short u16;
typedef short i16;
#endif
const unsigned char big[260] = {
    11, 48, 85, 122, 159, 196, 233, 14, 51, 88, 125, 162, 199, 236, 17, 54, 91, 128, 165, 202,
    239, 20, 57, 94, 131, 168, 205, 242, 23, 60, 97, 134, 171, 208, 245, 26, 63, 100, 137, 174,
    211, 248, 29, 66, 103, 140, 177, 214, 251, 32, 69, 106, 143, 180, 217, 254, 35, 72, 109, 146,
    183, 220, 1, 38, 75, 112, 149, 186, 223, 4, 41, 78, 115, 152, 189, 226, 7, 44, 81, 118,
    155, 192, 229, 10, 47, 84, 121, 158, 195, 232, 13, 50, 87, 124, 161, 198, 235, 16, 53, 90,
    127, 164, 201, 238, 19, 56, 93, 130, 167, 204, 241, 22, 59, 96, 133, 170, 207, 244, 25, 62,
    99, 136, 173, 210, 247, 28, 65, 102, 139, 176, 213, 250, 31, 68, 105, 142, 179, 216, 253, 34,
    71, 108, 145, 182, 219, 0, 37, 74, 111, 148, 185, 222, 3, 40, 77, 114, 151, 188, 225, 6,
    43, 80, 117, 154, 191, 228, 9, 46, 83, 120, 157, 194, 231, 12, 49, 86, 123, 160, 197, 234,
    15, 52, 89, 126, 163, 200, 237, 18, 55, 92, 129, 166, 203, 240, 21, 58, 95, 132, 169, 206,
    243, 24, 61, 98, 135, 172, 209, 246, 27, 64, 101, 138, 175, 212, 249, 30, 67, 104, 141, 178,
    215, 252, 33, 70, 107, 144, 181, 218, 255, 36, 73, 110, 147, 184, 221, 2, 39, 76, 113, 150,
    187, 224, 5, 42, 79, 116, 153, 190, 227, 8, 45, 82, 119, 156, 193, 230, 112, 149, 186, 223,
};
const char s[] = "hello";
const unsigned char *cp;
const char *sp;
unsigned char one = 1, k = 2;
signed char back1 = -1;
u16 wk = 251, wide = 257, i;
i16 swk = -3, below = -200;
u16 sum, back;
unsigned char r[9];
unsigned char rom_at(const unsigned char *a) { return *a; }
char str_at(const char *a) { return *a; }
void main(void) {
  for (cp = big, i = 0; i < 260; i++, cp += one) sum += *cp;
  for (i = 0; i < 260; i++) { cp -= one; back += *cp; }
  cp = big + 3;
  cp += wk; r[0] = *cp;
  cp -= back1; r[1] = *cp;
  cp -= swk; r[2] = *cp;
  r[3] = rom_at(big + wk) + rom_at(cp + k);
  sp = s; sp += k;
  r[4] = str_at(s + k) + *sp;
  r[5] = rom_at(cp - wk);
  cp = big + 2; r[6] = cp[wide];
  cp = big + 258; r[7] = cp[below] + *(cp - wide);
  cp = big + 250; r[8] = *(cp + k + 7) - *(cp + k - 9);
  for (;;) ;
}
