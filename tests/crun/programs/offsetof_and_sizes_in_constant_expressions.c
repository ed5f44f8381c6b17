/* dump: done:1 */
/* expect: r1:2=2 r2:2=3 r3:2=9 r4:2=16 r5:2=6 r6:2=14 r7:2=1 r8:2=12 n1:2=1 n2:2=1 n3:2=1 n4:2=2 n5:2=1 */
/* offsetof is a constant wherever C takes one (array bounds, enum values, case labels,
   static initialisers), and a size worked out in such a constant (bit-fields sharing a
   byte, an enum one byte wide) is the size the object has. Members are never padded. */
#include <stddef.h>
struct s { char c; int i; long l; unsigned f1 : 3, f2 : 7; char a[5]; struct { int x, y; } in; };
enum { OL = offsetof(struct s, l), OA = offsetof(struct s, a), OY = offsetof(struct s, in.y), OA3 = offsetof(struct s, a[3]) };
int arr[offsetof(struct s, l)];
int b = offsetof(struct s, in);
int *pp = &((struct s *)0)->i;
int r1, r2, r3, r4, r5, r6, r7, r8;
struct flags { unsigned ready : 1, error : 1, mode : 2, count : 4; };
enum color { RED, GREEN, BLUE };
enum { NF = sizeof(struct flags), NC = sizeof(enum color) };
struct held { enum color c; char x; };
char buf[sizeof(struct flags) + sizeof(enum color)];
int n1, n2, n3, n4, n5;
unsigned char done;
void main(void)
{
    switch (b) {
    case offsetof(struct s, a): r1 = 1; break;
    case offsetof(struct s, in): r1 = 2; break;
    }
    r2 = OL; r3 = OA; r4 = OY; r5 = sizeof arr; r6 = b; r7 = (int)pp; r8 = OA3;
    n1 = NF == sizeof(struct flags); n2 = NC == sizeof(enum color); n3 = NF;
    n4 = sizeof buf; n5 = sizeof(struct held) == NC + 1;
    done = 1;
    for (;;) ;
}
