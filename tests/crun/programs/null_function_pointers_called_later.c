/* dump: r_local:1 r_global:1 r_table:1 r_member:1 r_chosen:1 nulls:1 */
/* Function pointers that hold null (0) at some time and a function at another, called
   with arguments once they hold the function: null is no function whose parameters the
   arguments would go to. */
typedef unsigned char (*byte_op)(unsigned char);

static unsigned char increment(unsigned char a) { return a + 1; }
static unsigned char twice(unsigned char a) { return a * 2; }

byte_op source = increment;
byte_op global_op = 0;
byte_op table[3] = { increment, 0, twice };
struct slot { unsigned char tag; byte_op op; } member = { 1, 0 };
unsigned char r_local, r_global, r_table, r_member, r_chosen, nulls;

static byte_op chosen(unsigned char k) { return k ? twice : 0; }

void main(void) {
  byte_op local = 0;
  nulls = (local == 0) + (global_op == 0) * 2 + (table[1] == 0) * 4 + (member.op == 0) * 8;
  local = source;
  r_local = local(7);
  global_op = twice;
  r_global = global_op(9);
  table[1] = source;
  r_table = table[1](table[2](3));
  member.op = twice;
  r_member = member.op(member.tag + 20);
  nulls += (chosen(0) == 0) * 16;
  r_chosen = chosen(1)(40);
  for (;;) ;
}
