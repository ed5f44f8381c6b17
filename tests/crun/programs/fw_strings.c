/* Text scanned through const char pointers, as a command parser does: length, a
   number parsed, a character found, two strings compared, words counted, a hex string
   read with the loop's test on the character just assigned. */
/* dump: len:1 number:2 found:1 cmp_eq:1 cmp_lt:1 words:1 hex:2 hex_ram:2 */
const char line[] = "SET  1234 speed";
const char other[] = "SET  1200";
unsigned char len, found, cmp_eq, cmp_lt, words;
unsigned int number, hex, hex_ram;
char ram_text[6] = "7e0B";

unsigned char length(const char *s)
{
  const char *p = s;
  while (*p) p++;
  return (unsigned char)(p - s);
}

unsigned int parse(const char *s)
{
  unsigned int v = 0;
  while (*s == ' ') s++;
  while (*s >= '0' && *s <= '9') v = v * 10 + (unsigned char)(*s++ - '0');
  return v;
}

signed char compare(const char *a, const char *b, unsigned char n)
{
  while (n-- && *a && *a == *b) { a++; b++; }
  if (n == 0xFF) return 0;
  return *a < *b ? -1 : *a > *b;
}

unsigned int parse_hex(const char *s)
{
  unsigned int v = 0;
  char c;
  while ((c = *s++) != 0) {
    v <<= 4;
    v |= c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
  }
  return v;
}

void main(void)
{
  const char *p;
  char prev;
  len = length(line);
  number = parse(line + 3);
  found = 0;
  for (p = line; *p; p++) if (*p == 'p') { found = (unsigned char)(p - line); break; }
  cmp_eq = compare(line, other, 4) == 0;
  cmp_lt = (unsigned char)compare(line, other, 9);
  words = 0;
  prev = ' ';
  for (p = line; *p; prev = *p++) if (*p != ' ' && prev == ' ') words++;
  hex = parse_hex("1aF3");
  hex_ram = parse_hex(ram_text);
  for (;;) ;
}
