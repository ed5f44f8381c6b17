/* A pointer copied byte by byte (memcpy, memmove, a loop through char pointers, a
   structure holding one copied with memcpy) points where the original did: stores and
   reads through the copy reach that object, not another one kept in a register or
   assumed untouched. */
/* dump: x:1 y:1 z:1 r1:1 r2:1 r3:1 r4:1 */
#include <string.h>
char x, y, z;
char *p, *q, *m, *c, *other;
struct s { char *at; unsigned char n; } s1, s2;
unsigned char r1, r2, r3, r4;

void copy_bytes(unsigned char *d, const unsigned char *from, unsigned n) { while (n--) *d++ = *from++; }

void main(void)
{
    p = &x;
    other = &z;
    memcpy(&q, &p, sizeof p);
    *q = 5;
    r1 = x;
    memmove(&m, &q, sizeof q);
    *m += 2;
    r2 = x;
    p = &y;
    copy_bytes((unsigned char *)&c, (const unsigned char *)&p, sizeof c);
    *c = 9;
    r3 = y + *other;
    s1.at = &z;
    s1.n = 1;
    memcpy(&s2, &s1, sizeof s1);
    *s2.at = 4;
    r4 = z + s2.n;
    for (;;) ;
}
