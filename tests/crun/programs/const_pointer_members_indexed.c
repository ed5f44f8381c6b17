/* dump: r_member:1 r_row:1 r_call:1 r_sum:2 r_word:2 r_last:1 */
/* A pointer to constant data read out of a structure (or an element of an array of
   structures) and indexed at once by another member, by a call's value, by a loop
   counter. */
struct named { const char *name; unsigned char k; };
struct wnamed { const int *vals; unsigned char k; };
const char first_text[] = "module";
const int words[] = {1000, -2000, 3000};
struct named one = {first_text, 2};
struct named rows[3] = {{"alpha", 1}, {first_text, 4}, {"xy", 0}};
struct wnamed wn = {words, 1};
unsigned char r_member, r_row, r_call, r_last;
int r_sum, r_word;
volatile unsigned char pick = 1;

unsigned char member_at(const struct named *n) { return n->name[n->k]; }
unsigned char third(void) { return pick + 1; }

void main(void)
{
	unsigned char i;
	r_member = member_at(&one) + member_at(&rows[2]);
	r_row = rows[pick].name[rows[pick].k];
	r_call = rows[pick].name[third()];
	for (i = 0; i < 3; i++)
		r_sum += rows[i].name[rows[i].k] * (i + 1);
	r_word = wn.vals[wn.k] + wn.vals[third()];
	r_last = rows[0].name[one.k + 2];
	for (;;) ;
}
