/* A bit-field incremented or decremented inside an equality or order test: the moved
   constant wraps at the field's width, not at its type's. */
/* dump: n1:1 n2:1 n3:1 n4:1 n5:1 w:1 */
struct {
    unsigned b0 : 1;
    unsigned b3 : 3;
    unsigned b4 : 4;
} s;
unsigned char n1, n2, n3, n4, n5, w;

void main(void)
{
    s.b0 = 1;
    while (s.b0-- > 0)
        if (++n1 > 100) break;
    s.b3 = 7;
    if (s.b3++ == 7) n2 = 1;
    if (s.b3-- == 0) n3 = 1;
    s.b4 = 0;
    while (s.b4-- != 0)
        if (++n4 > 100) break;
    s.b4 = 3;
    while (s.b4++ != 15)
        if (++n5 > 100) break;
    w = s.b0 | s.b3 << 1 | s.b4 << 4;
    for (;;) ;
}
