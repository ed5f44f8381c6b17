/* Constant tables of structures read at a variable index: a command table whose
   entries hold a name string, a code byte and a word, every member read (the name
   pointer kept and walked), beside a byte member at an offset and a table of words. */
/* dump: names:2 codes:2 limits:2 found:1 */
struct command { unsigned char code; const char *name; short limit; unsigned char flags; };
const struct command commands[] = {
  {0x10, "run", 1000, 1}, {0x22, "stop", -5, 0}, {0x31, "reset", 32767, 3}, {0x47, "id", 0, 2}
};
unsigned int names, codes;
short limits;
unsigned char i, found;

unsigned char same(const char *a, const char *b)
{
  while (*a && *a == *b) { a++; b++; }
  return *a == *b;
}

void main(void)
{
  const char *p;
  for (i = 0; i < 4; i++) {
    p = commands[i].name;
    while (*p) names = names * 5 + *p++;
    codes = codes * 3 + commands[i].code + commands[i].flags;
    limits += commands[i].limit;
  }
  for (i = 0; i < 4; i++)
    if (same(commands[i].name, "reset")) found = commands[i].code;
  for (;;) ;
}
