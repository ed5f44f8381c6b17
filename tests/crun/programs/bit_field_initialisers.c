/* dump: sv:2 se:2 m:4 rows:3 r1:2 r2:2 */
/* Initial values of bit-fields: every field's value lands in its own bits of the unit it
   shares with the others, whatever its value's source (numbers, enumeration constants),
   with ordinary members before and after, and in arrays of such structures. */
enum { ONE = 1, HUNDRED = 100 };
struct { unsigned f1:1, f2:7, f3:8; } sv = {1, 100, 200};
struct { unsigned f1:1, f2:7, f3:8; } se = {ONE, HUNDRED, 200};
struct mixed { unsigned char head; unsigned a:3, b:4; unsigned char tail; unsigned c:2; } m = {0x11, 5, 9, 0x22, 3};
struct row { unsigned char lo:4, hi:4; } rows[3] = {{1, 2}, {15, 0}, {7, 9}};
int r1, r2;

void main(void)
{
    r1 = sv.f1 + sv.f2 + sv.f3;
    r2 = se.f2 * 2 + m.b;
    for (;;) ;
}
