/* Passes the library strings that are constant, in RAM and in structures, and reads back the
   library's own constants and pointers. Each use mixes program-memory and RAM addresses within one
   pointer type. */
struct named { const char *name; unsigned char k; };
extern const long rom_value;
extern const long *rom_pointer;
extern const char lib_text[];
extern const char *main_given;
extern struct named lib_named;
unsigned char lib_length(const char *s);
const char *lib_pick(unsigned char i);
unsigned char lib_given(void);
unsigned char lib_member(const struct named *n);
unsigned char lib_back(void);
const unsigned char main_table[] = {3, 5, 7, 11};
char buf[4] = "abc";
const char *main_pointer = "MP";
struct named main_named = {"named", 3};
const char *kept;
void main_keep(const char *s) { kept = s; }
const char *main_give(void) { return "G"; }
volatile long r1, r2;
volatile unsigned char r3, r4, r5, r6, r7, r8, r9, r10, r11;
void main(void)
{
	r1 = rom_value;
	r2 = *rom_pointer;
	r3 = lib_length("hello") + lib_text[5];
	/* buf is in RAM, whereas the string passed in the call above is a constant. */
	r4 = lib_length(buf);
	r5 = *lib_pick(3) + *lib_pick(0);
	main_given = "AB";
	r6 = lib_given();
	r7 = lib_member(&main_named);
	r8 = lib_named.name[lib_named.k];
	r9 = lib_back();
	r9 += kept[0] + kept[1];
	/* main_given now points to RAM rather than to a string literal. */
	main_given = buf;
	r10 = lib_given();
	r11 = lib_length(main_named.name);
	for (;;)
		;
}
