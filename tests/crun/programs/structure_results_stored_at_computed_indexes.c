/* dump: days:4 check:2 tail:2 */
/* A structure that a call returns, stored into an element whose index is multiplied by
   the element's size: the multiplication's run-time helper runs after the call and its
   area may share bytes with the callee's, where the result lies until it is stored. The
   address is worked out before the call. */
struct date { unsigned day : 5, month : 4; unsigned year : 7; };
struct rec { int x; long y; unsigned char z; };
static struct date mkdate(int d, int m, int y) { struct date t; t.day = d; t.month = m; t.year = y - 1980; return t; }
static struct rec mkrec(int k) { struct rec r; r.x = k; r.y = -k * 70000L; r.z = k + 1; return r; }
struct date ds[4];
struct rec rs[6];
long days;
unsigned check, tail;

void main(void) {
  int i, j = 3;
  for (i = 0; i < 4; i++) ds[i] = mkdate(27 + i, 12 - i, 2000 + i);
  for (i = 0; i < 2; i++) rs[i * j] = mkrec(i + 5);
  days = 0;
  for (i = 0; i < 4; i++) days += ds[i].day + ds[i].month * 31L + ds[i].year * 372L;
  check = 0;
  for (i = 0; i < 6; i++) check = check * 7 + rs[i].x + (unsigned)rs[i].y + rs[i].z;
  tail = ds[3].day * 100 + ds[3].month;
  for (;;) ;
}
