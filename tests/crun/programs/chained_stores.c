/* Stores whose value is another store: structures copied along a chain through
   pointers, and a call's value stored through two pointers. */
/* dump: s1:3 s2:3 w1:1 w2:1 */
struct trio { unsigned char a, b, c; };
struct trio s1, s2, src = {4, 5, 6};
struct trio *p1 = &s1, *p2 = &s2;
unsigned char w1, w2;
unsigned char *q1 = &w1, *q2 = &w2;

unsigned char twice(unsigned char v) { return v * 2; }

void main(void)
{
    (*p1) = ((*p2) = src);
    (*q1) = ((*q2) = twice(src.b));
    for (;;) ;
}
