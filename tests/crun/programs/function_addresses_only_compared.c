/* dump: called_matches:1 uncalled_matches:1 same:1 differs:1 as_number:1 doubled:2 */
/* Functions whose addresses no pointer is ever given: one that is called and one that is
   not, their addresses only compared with a pointer's or turned into a number. Each still
   has an address of its own, unequal to every other function's and to null. */
typedef int (*op_t)(int);

static int increment(int a) { return a + 1; }
static int twice(int a) { return a * 2; }
static int never_called(int a) { return a - 1; }

op_t chosen = increment;
unsigned char called_matches, uncalled_matches, same, differs, as_number;
int doubled;

void main(void) {
  called_matches = chosen == twice;
  uncalled_matches = chosen != never_called;
  same = chosen == increment;
  differs = twice != never_called;
  as_number = (unsigned char)(twice != 0);
  doubled = twice(21) + chosen(1);
  for (;;) ;
}
