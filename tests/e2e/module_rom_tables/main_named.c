/* Indexes named.c's program-memory tables by constant and run-time indices, which reach both
   program memory and RAM. */
struct named { const char *name; unsigned char k; };
extern const struct named lib_cnamed[2];
extern const char *const lib_names[2];
volatile unsigned char k = 1;
unsigned char r1, r2, r3, r4;
void main(void)
{
	r1 = lib_cnamed[0].name[lib_cnamed[0].k];
	r2 = lib_cnamed[k].name[0];
	r3 = lib_names[0][k];
	r4 = lib_names[k][2];
	for (;;)
		;
}
