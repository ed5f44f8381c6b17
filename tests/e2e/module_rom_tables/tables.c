/* A module's constant tables, and pointers to const data that cross between it and the
   main module: parameters, global pointers, results and structure members. */
struct named { const char *name; unsigned char k; };
const long rom_value = 0x3CE99C24L;
const long *rom_pointer = &rom_value;
const char lib_text[] = "module";
const char *main_given;
struct named lib_named = {lib_text, 2};
extern const unsigned char main_table[];
extern const char *main_pointer;
void main_keep(const char *s);
const char *main_give(void);
unsigned char lib_length(const char *s)
{
	unsigned char n = 0;
	while (*s++)
		n++;
	return n;
}
const char *lib_pick(unsigned char i) { return i ? lib_text + i : "xy"; }
unsigned char lib_given(void) { return main_given[0] + main_given[1] + main_table[2] + main_pointer[1]; }
unsigned char lib_member(const struct named *n)
{
	const char *s = n->name;
	return s[n->k];
}
unsigned char lib_back(void)
{
	main_keep(lib_text + 1);
	return *main_give();
}
