/* An array and a structure that hold pointers to data memory and to program memory
   together: each entry read through at a variable index, a member pointer set to either
   in turn and walked, an entry passed on, and a store through the entry that holds a
   RAM address. */
/* dump: sum:2 walk:2 arg:1 ram:4 */
const char rom_text[] = "prog";
char ram[4] = "da";
const char *tab[3];
struct cursor { unsigned char n; const char *p; } cur;
unsigned short sum, walk;
unsigned char arg, n = 3;
unsigned char second(const char *p) { return p[1]; }
void main(void) {
  unsigned char i;
  tab[0] = rom_text;
  tab[1] = ram;
  tab[2] = rom_text + 2;
  for (i = 0; i < n; i++) sum += *tab[i] * (i + 1) + tab[i][1];
  for (i = 0; i < 2; i++) {
    cur.p = i ? (const char *)ram : rom_text;
    for (cur.n = 0; *cur.p; cur.p++) walk += *cur.p + cur.n++;
  }
  arg = second(tab[n - 3]) + second(tab[n - 2]);
  *(char *)tab[1] = 'z';
  for (;;) ;
}
