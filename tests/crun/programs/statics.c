/* Static storage: objects at file scope that are static, initialised and not (the
   uninitialised ones must read 0 after start-up, whatever the RAM held), of every width,
   arrays, a struct and a constant table; statics inside functions that keep their values
   between calls, two functions whose statics share a name, a static pointer that keeps
   pointing at what an earlier call chose, and a static array used as a ring. The results
   are copied to globals that the host can read. */
/* dump: counts:4 seq:8 shared:4 filed:10 ring:6 picks:3 acc:4 flags:2 */
struct point { unsigned char x; int y; };

static unsigned char s_char;
static int s_int;
static long s_long;
static unsigned char s_bytes[4];
static struct point s_point;
static unsigned char i_char = 0x5C;
static int i_int = -1234;
static long i_long = 0x12345678L;
static unsigned char i_bytes[4] = { 9, 8, 7 };
static struct point i_point = { 3, -300 };
static const unsigned char k_table[5] = { 2, 3, 5, 7, 11 };

unsigned char counts[4];
unsigned char seq[8];
unsigned char shared[4];
unsigned char filed[10];
unsigned char ring[6];
unsigned char picks[3];
unsigned char acc[4];
unsigned char flags[2];

/* a counter that starts at 0 and one that starts at 10 */
unsigned char tick(void) {
  static unsigned char n;
  static unsigned char from_ten = 10;
  n++;
  from_ten += 2;
  return (unsigned char)(n * 16 + (from_ten & 15));
}

/* two functions with a static of the same name: each keeps its own */
unsigned char left(void) {
  static unsigned char same = 1;
  same = (unsigned char)(same * 3);
  return same;
}

unsigned char right(void) {
  static unsigned char same = 100;
  same = (unsigned char)(same - 7);
  return same;
}

/* a static long that accumulates, and a static int that is only read after writes */
long total(int add) {
  static long sum = 1000;
  static int last;
  sum += add - last;
  last = add;
  return sum;
}

/* a static pointer that keeps the array an earlier call chose */
unsigned char pick(unsigned char which) {
  static unsigned char *at;
  static unsigned char first[3] = { 40, 41, 42 }, second[3] = { 50, 51, 52 };
  if (which == 1) at = first;
  else if (which == 2) at = second;
  else at++;
  return *at;
}

/* a ring of three bytes that a static index walks */
void push(unsigned char v) {
  static unsigned char slots[3];
  static unsigned char next;
  slots[next] = v;
  next = next == 2 ? 0 : next + 1;
  ring[0] = slots[0];
  ring[1] = slots[1];
  ring[2] = slots[2];
  ring[3] = next;
}

void main(void) {
  unsigned char i;
  long t;

  /* uninitialised file-scope statics are 0 */
  flags[0] = s_char == 0 && s_int == 0 && s_long == 0 && s_bytes[0] == 0 && s_bytes[3] == 0 &&
             s_point.x == 0 && s_point.y == 0;
  flags[1] = i_bytes[3] == 0;
  s_char = 7;
  s_int = 0x1234;
  s_long = -5;
  s_bytes[2] = 200;
  s_point.y = 777;
  i_char++;
  i_int -= 66;
  i_long += 0x01010101L;
  i_bytes[1] += 30;
  i_point.x += i_point.y > 0 ? 1 : 2;

  for (i = 0; i < 4; i++) counts[i] = tick();
  for (i = 0; i < 4; i++) {
    seq[2 * i] = left();
    seq[2 * i + 1] = right();
  }
  shared[0] = left();
  shared[1] = right();
  shared[2] = (unsigned char)(left() + right());
  shared[3] = tick();

  filed[0] = s_char + i_char;
  filed[1] = (unsigned char)s_int;
  filed[2] = (unsigned char)(s_int >> 8);
  filed[3] = (unsigned char)s_long;
  filed[4] = (unsigned char)(i_int >> 8);
  filed[5] = (unsigned char)(i_long >> 24);
  filed[6] = (unsigned char)(i_long >> 8);
  filed[7] = i_bytes[1] + s_bytes[2];
  filed[8] = (unsigned char)(i_point.x + s_point.y);
  filed[9] = 0;
  for (i = 0; i < 5; i++) filed[9] = (unsigned char)(filed[9] * 2 + k_table[i]);

  push(11);
  push(22);
  push(33);
  push(44);
  ring[4] = ring[0] + ring[1];
  push(55);
  ring[5] = ring[1];

  picks[0] = pick(2);
  pick(0);
  picks[1] = pick(0);
  pick(1);
  picks[2] = pick(0);

  total(5);
  total(9);
  t = total(-20);
  acc[0] = (unsigned char)t;
  acc[1] = (unsigned char)(t >> 8);
  acc[2] = (unsigned char)(t >> 16);
  acc[3] = (unsigned char)(t >> 24);
  for (;;) ;
}
