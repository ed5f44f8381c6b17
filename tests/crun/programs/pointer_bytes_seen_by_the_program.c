/* The bytes of a pointer object whose targets lie in one bank: copied with memcpy, read
   through a char pointer, written byte by byte through char pointers and whole through
   a void pointer; beside an integer in a union, as a member of a structure copied whole
   and as elements of an array read through a byte pointer. Each holds the whole value in
   as many bytes as sizeof gives. Every view reaches pointer objects alone (a view that
   reaches other objects as well kept the pointers whole before). */
/* dump: ok:2 x:1 y:1 z:1 */
#include <string.h>
char x, y, z;
char *src, *dst, *viewed, *written, *set;
union u { char *p; unsigned u; } un;
struct s { char *p; unsigned char tag; } s1, s2;
char *elements[2];
unsigned ok;

void check(unsigned char k, int holds) { if (holds) ok |= 1u << k; }

/* The value's bytes as the target orders them: lowest first. */
#define BYTES_ARE(b, v) ((b)[0] == (unsigned char)(unsigned)(v) && (b)[1] == (unsigned char)((unsigned)(v) >> 8))

void copy_bytes(unsigned char *d, const unsigned char *from, unsigned n) { while (n--) *d++ = *from++; }

void set_through(void **v) { *v = &z; }

void main(void)
{
    char *from = &y;
    /* Every pointer holds a value first: bytes written or read past a narrowed one land
       on a neighbour's. */
    src = &x;
    dst = &z;
    viewed = &y;
    written = &x;
    set = &x;
    memcpy(&dst, &src, sizeof src);
    check(0, dst == src);
    check(1, BYTES_ARE((unsigned char *)&dst, &x));
    check(2, BYTES_ARE((unsigned char *)&viewed, &y));
    copy_bytes((unsigned char *)&written, (unsigned char *)&from, sizeof written);
    check(3, written == &y);
    set_through((void **)&set);
    check(4, set == &z);
    *set = 7;
    un.p = &y;
    check(5, un.u == (unsigned)&y);
    s1.tag = 3;
    s1.p = &x;
    s2 = s1;
    check(6, BYTES_ARE((unsigned char *)&s2, &x) && s2.tag == 3);
    elements[0] = &x;
    elements[1] = &y;
    check(7, BYTES_ARE((unsigned char *)elements + sizeof(char *), &y));
    *s2.p = 5;
    *elements[1] += 1;
    check(8, x == 5);
    check(9, src == &x && dst == &x && viewed == &y && written == &y && set == &z);
    for (;;) ;
}
