/* Autos larger than a bank live in linear memory on the enhanced family (1360 before):
   arrays filled and summed at computed indexes, a structure copied whole and member by
   member, the address of one handed to another function, functions with large autos
   called in turn (whose bytes may be shared) and one calling the other along a chain
   (whose bytes must not be). */
/* dump: r_fill:2 r_turns:2 r_chain:4 r_struct:4 r_copy:2 r_ptr:2 r_words:4 r_outer:2 */
#ifdef __QELC__
typedef long i32;
#else
typedef int i32;
#endif
struct big {
  unsigned char tag;
  short v[20];
  i32 w[12];
  unsigned char tail[40];
};
struct big keep;
volatile unsigned char k = 3;
unsigned short r_fill, r_turns, r_struct_sum, r_copy, r_ptr, r_outer;
i32 r_chain, r_struct, r_words;

static unsigned short fill_and_sum(unsigned char seed)
{
  unsigned char buf[120];
  unsigned char i;
  unsigned short s = 0;
  for (i = 0; i < sizeof buf; i++) buf[i] = (unsigned char)(i * seed + 7);
  buf[k * 30] ^= 0x5A;
  for (i = 0; i < sizeof buf; i++) s += buf[i] * (unsigned short)(i + 1);
  return s + buf[119];
}

static unsigned short other_turn(unsigned char seed)
{
  short words[70];
  unsigned char i;
  unsigned short s = 0;
  for (i = 0; i < 70; i++) words[i] = (short)(seed - i * 300);
  for (i = 0; i < 70; i += k) s ^= (unsigned short)words[i] + i;
  return s;
}

/* the chain: each level keeps its own array across the call below it */
static i32 level3(unsigned char n)
{
  i32 t[25];
  unsigned char i;
  i32 s = 0;
  for (i = 0; i < 25; i++) t[i] = (i32)n * 100000L - i;
  for (i = 0; i < 25; i++) s += t[i] >> (i & 7);
  return s;
}

static i32 level2(unsigned char n)
{
  unsigned char a[90];
  unsigned char i;
  i32 s;
  for (i = 0; i < 90; i++) a[i] = (unsigned char)(n + i);
  s = level3(n + 1);
  for (i = 0; i < 90; i++) s += a[i];
  return s;
}

static i32 level1(unsigned char n)
{
  short b[45];
  unsigned char i;
  i32 s;
  for (i = 0; i < 45; i++) b[i] = (short)(n * i - 1000);
  s = level2(n + 1);
  for (i = 0; i < 45; i++) s += b[i];
  return s;
}

static unsigned short add_up(const unsigned char *p, unsigned char n)
{
  unsigned short s = 0;
  while (n--) s += *p++;
  return s;
}

static void fill(unsigned char *p, unsigned char n, unsigned char v)
{
  unsigned char i;
  for (i = 0; i < n; i++) p[i] = v + i;
}

static unsigned short through_pointer(void)
{
  unsigned char data[150];
  unsigned char *q = data;
  fill(data, sizeof data, 11);
  q[k + 100] = 0;
  return add_up(data, sizeof data) + add_up(&data[140], 10) + *(q + 149);
}

static i32 with_struct(unsigned char n)
{
  struct big b, c;
  unsigned char i;
  i32 s = 0;
  b.tag = n;
  for (i = 0; i < 20; i++) b.v[i] = (short)(i * n - 50);
  for (i = 0; i < 12; i++) b.w[i] = (i32)i * 65537L + n;
  for (i = 0; i < 40; i++) b.tail[i] = (unsigned char)(i ^ n);
  c = b;
  c.v[k] = 1234;
  c.tail[k * 10] = 99;
  keep = c;
  for (i = 0; i < 20; i++) s += c.v[i] - b.v[i];
  for (i = 0; i < 12; i++) s += c.w[i];
  for (i = 0; i < 40; i++) s += c.tail[i];
  return s + c.tag;
}

static i32 word_index(void)
{
  short big_words[100];
  unsigned short w;
  i32 s = 0;
  for (w = 0; w < 100; w++) big_words[w] = (short)(w * 3 - 17);
  for (w = k; w < 100; w += 7) s += big_words[w];
  return s;
}

/* the outer array stays as it was across the inner function's own large array */
static unsigned short outer(void)
{
  unsigned char mine[100];
  unsigned char i;
  unsigned short s = 0;
  for (i = 0; i < 100; i++) mine[i] = 200 - i;
  s = fill_and_sum(5);
  for (i = 0; i < 100; i++) s += mine[i];
  return s;
}

void main(void)
{
  unsigned char i;
  r_fill = fill_and_sum(3);
  r_turns = other_turn(9) + fill_and_sum(4) + other_turn(10);
  r_chain = level1(2);
  r_struct = with_struct(5);
  r_copy = 0;
  for (i = 0; i < 40; i++) r_copy += keep.tail[i] + (unsigned short)keep.v[i % 20];
  r_ptr = through_pointer();
  r_words = word_index();
  r_outer = outer();
  for (;;) ;
}
