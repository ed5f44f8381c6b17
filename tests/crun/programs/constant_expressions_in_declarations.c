/* sizeof, conditionals with a constant condition and floating constants cast to an
   integer type are constant expressions in an array's dimension and in a static
   object's initial value: the sizes of types and of objects declared before, the arm
   that the condition chooses, the value truncated toward zero. */
/* dump: two_longs:2 of_text:2 chosen:2 mixed:2 cast:2 picked:2 count:2 local_sizes:2 */
struct triple { char x, y, z; };
char text[] = "hello";
int cells[5];
char by_long[sizeof(long) * 2];
char by_object[sizeof text];
char by_choice[1 ? 3 : 4];
char by_mix[sizeof(struct triple) * 2 + (sizeof text > 3 ? 1 : 9)];
char by_cast[(int)2.5 + (unsigned char)20.7 + (int)-1.5];
int picked = (1 ? 5 : 6);
int count = sizeof cells / sizeof cells[0];
int two_longs, of_text, chosen, mixed, cast, local_sizes;

void main(void)
{
  char inner[sizeof(struct triple) + (0 ? 7 : 2)];
  static int n = sizeof inner / sizeof inner[0];
  two_longs = sizeof by_long == 2 * sizeof(long);
  of_text = sizeof by_object;
  chosen = sizeof by_choice;
  mixed = sizeof by_mix;
  cast = sizeof by_cast;
  local_sizes = sizeof inner * 10 + n;
  for (;;) ;
}
