/* Objects that main's first statements assign are not cleared by the start-up code; every
   one that something may read before main's store still is: one that main reads first,
   one that a called function reads, one that a compound assignment reads, one read
   through a pointer and one that main reads after a jump. qelsim's fill (A5h) shows any
   object left uncleared that is read before its store. */
/* dump: set_word:2 set_byte:1 set_long:4 read_first:2 sum:2 called:1 via_call:1 counted:2 pointed:1 via_ptr:1 after_jump:1 jumped:1 copy:2 */
unsigned int set_word;
unsigned char set_byte;
long set_long;
unsigned int read_first;
unsigned int sum;
unsigned char called, via_call;
unsigned int counted;
unsigned char pointed, via_ptr;
unsigned char *const target = &pointed;
unsigned char after_jump, jumped;
unsigned int copy;

unsigned char peek(void) { return called; }

void main(void)
{
  set_word = 1000;
  set_byte = 7;
  set_long = -70000L;
  sum = read_first + set_word;
  read_first = 5;
  via_call = peek();
  called = 9;
  counted += 3;
  via_ptr = *target;
  pointed = 4;
  copy = set_word + set_byte;
  if (set_byte == 7) jumped = after_jump + 1;
  after_jump = 2;
  for (;;) ;
}
