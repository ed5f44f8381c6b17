/* A state machine whose states are functions that return a structure holding the next
   state: the pointer member names a function type that returns the structure itself.
   Its results are read through the structure, through a copy, from an array of such
   structures and through a pointer to one; a helper builds the structure from a pointer
   parameter. */
/* dump: out:12 words:6 trace:8 */
struct step;
typedef struct step (*state_fn)(unsigned char);
struct step {
  state_fn next;
  unsigned char emit;
};

unsigned char out[12];
unsigned short words[3];
unsigned char trace[8];
unsigned char number, letters;

static struct step make(state_fn f, unsigned char emit)
{
  struct step r;
  r.next = f;
  r.emit = emit;
  return r;
}

static struct step idle(unsigned char c);
static struct step word(unsigned char c);
static struct step digits(unsigned char c);

static struct step idle(unsigned char c)
{
  if (c >= '0' && c <= '9') {
    number = (unsigned char)(c - '0');
    return make(digits, 1);
  }
  if (c >= 'a' && c <= 'z') {
    letters++;
    return make(word, 2);
  }
  return make(idle, 0);
}

static struct step word(unsigned char c)
{
  if (c >= 'a' && c <= 'z') return make(word, 3);
  return idle(c);
}

static struct step digits(unsigned char c)
{
  if (c >= '0' && c <= '9') {
    number = (unsigned char)(number * 10 + (c - '0'));
    return make(digits, 4);
  }
  return idle(c);
}

static const char text[] = "ab 12x 7 q";
struct step table[3];

void main(void)
{
  struct step cur, copy, *p;
  unsigned char i;
  cur.next = idle;
  cur.emit = 0;
  for (i = 0; text[i]; i++) {
    cur = cur.next((unsigned char)text[i]);
    out[i] = (unsigned char)(cur.emit * 16 + number);
  }
  out[11] = letters;
  table[0] = make(word, 5);
  table[1] = make(digits, 6);
  table[2] = table[0].next('z');
  copy = table[1];
  words[0] = (unsigned short)(copy.next('3').emit * 256u + number);
  p = &table[2];
  words[1] = (unsigned short)(p->next('!').emit * 256u + p->emit);
  *p = p->next('9');
  words[2] = (unsigned short)(p->emit * 256u + number);
  for (i = 0; i < 8; i++) {
    copy = copy.next((unsigned char)("1a2b 3c"[i]));
    trace[i] = copy.emit;
  }
  for (;;) ;
}
