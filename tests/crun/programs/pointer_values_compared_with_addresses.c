/* A pointer that may reach program memory and data memory (two bytes) compared by
   order with a table's or an array's address: p > table, table < p, p <= table + k.
   The comparison was turned round so that the address came first, and no code rule
   took an address there (712). */
/* dump: r_rom:2 r_ram:2 r_off:2 r_rows:2 r_loop:2 r_calls:2 */
static const char romstr[] = "program";
char ramstr[8] = "dataram";
struct cell { short v; char tag; };
static const struct cell rows[3] = { {1, 'a'}, {2, 'b'}, {3, 'c'} };
struct cell cells[3] = { {4, 'd'}, {5, 'e'}, {6, 'f'} };
short r_rom, r_ram, r_off, r_rows, r_loop, r_calls;
volatile short vi = 1;

static const char *pick(short k) { return k > 0 ? romstr + k : k < 0 ? ramstr - k : romstr; }
static const struct cell *cell_at(short k) { return k < 3 ? rows + k : cells + (k - 3); }

/* each truth as its own bit, so that one wrong comparison shows which */
static short bits(short a, short b, short c, short d) { return a | b << 1 | c << 2 | d << 3; }

void main(void)
{
  const char *p = pick(vi), *q = pick(-vi), *z = pick(0);
  const struct cell *c;
  short k;
  r_rom = bits(p > romstr, romstr < p, p <= romstr, romstr >= p) |
          bits(z > romstr, romstr < z, z <= romstr, romstr >= z) << 4 |
          bits(pick(2) > romstr, romstr < pick(0), pick(3) <= romstr, romstr >= pick(vi)) << 8;
  r_ram = bits(q > ramstr, ramstr < q, q <= ramstr, ramstr >= q) |
          bits(q > ramstr + 1, ramstr + 1 < q, q <= ramstr + 1, ramstr + 1 >= q) << 4 |
          bits(pick(-2) > ramstr + 1, ramstr + 2 < pick(-3), q >= ramstr, ramstr > q) << 8;
  r_off = bits(p > romstr + 1, romstr + 1 < p, p <= romstr + 1, romstr + 1 >= p) |
          bits(p > romstr + 2, romstr + 2 < p, p >= romstr + 2, romstr + 2 > p) << 4 |
          bits(p < romstr + 2, romstr < p + 1, p - 1 >= romstr, romstr + 7 > p) << 8;
  c = cell_at(vi + 1);
  r_rows = bits(c > rows, rows < c, c <= rows + 1, rows + 2 >= c) |
           bits(cell_at(4) > cells, cells < cell_at(3), cell_at(5) <= cells + 1, cells >= cell_at(3)) << 4;
  r_loop = 0;
  for (p = romstr + 6; p > romstr; p--) r_loop += *p;
  for (q = ramstr + 6; ramstr < q; q--) r_loop += *q * 2;
  r_calls = 0;
  for (k = 0; k < 4; k++)
    if (pick(k) > romstr + 1) r_calls += k; else if (romstr >= pick(k)) r_calls += 10;
  for (k = -3; k < 0; k++)
    if (ramstr + 2 < pick(k)) r_calls += 100 * k; else if (pick(k) <= ramstr + 1) r_calls += 1000;
  for (;;) ;
}
