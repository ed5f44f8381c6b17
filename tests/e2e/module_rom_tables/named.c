/* Constant tables of pointers to const data, in program memory: a table of structures and
   a table of pointers, whose elements reach program memory and RAM. */
struct named { const char *name; unsigned char k; };
const char lib_text[] = "module";
char lib_ram[4] = "xyz";
const struct named lib_cnamed[2] = {{lib_text, 2}, {lib_ram, 1}};
const char *const lib_names[2] = {"first", lib_ram};
