/* dump: r:24 */
/* An array of one element of a structure that starts with a bit-field (or another
   scalar followed by bit-fields): its initial value puts every field in its own bits,
   at one dimension (given or counted), at two, and as the rows of a larger array. */
struct bf { unsigned f0 : 4; unsigned f2 : 8; };
struct sbf { volatile signed f0 : 9; signed f1 : 1; const unsigned f2 : 16; };
struct cbf { unsigned char x; unsigned lo : 4; unsigned hi : 4; };
static struct bf one[1] = {{3, 222}};
static struct sbf csmith_like[1] = {{-5, -1, 222}};
struct cbf mixed[1] = {{7, 9, 5}};
struct bf rows[2][1] = {{{3, 222}}, {{1, 2}}};
struct bf cols[1][2] = {{{4, 111}, {5, 99}}};
struct bf nested[1][1] = {{{6, 77}}};
struct bf single[1] = {{8}};
struct bf unsized[] = {{9, 33}};
short r[12];

void main(void)
{
    r[0] = one[0].f0 + 16 * one[0].f2;
    r[1] = csmith_like[0].f0 + 1000;
    r[2] = csmith_like[0].f1 + 10;
    r[3] = csmith_like[0].f2;
    r[4] = mixed[0].x + 16 * mixed[0].lo + 256 * mixed[0].hi;
    r[5] = rows[0][0].f0 + 16 * rows[0][0].f2;
    r[6] = rows[1][0].f0 + 16 * rows[1][0].f2;
    r[7] = cols[0][0].f0 + 16 * cols[0][0].f2;
    r[8] = cols[0][1].f0 + 16 * cols[0][1].f2;
    r[9] = nested[0][0].f0 + 16 * nested[0][0].f2;
    r[10] = single[0].f0 + 16 * single[0].f2;
    r[11] = unsized[0].f0 + 16 * unsized[0].f2;
    for (;;) ;
}
