/* dump: r1:2 r2:2 r3:1 r4:2 r5:2 r6:1 r7:2 n1:1 n2:1 n3:1 */
/* Bit-fields written signed hold negative values: a read takes the field's top bit as
   its sign, in arithmetic, comparisons, compound assignments and arguments; unsigned
   and plain int fields beside them keep their values (these stay within 0..3). */
struct fields {
    signed int x:3;
    unsigned y:2;
    signed char z:4;
    int w:3;
    signed int full:8;
    signed e:1;
} s;
int r1, r2, r4, r5, r7;
unsigned char r3, r6;
/* a read into an unsigned byte keeps the bits of the negative value */
unsigned char n1, n2, n3;

int twice(int v) { return v * 2; }

void main(void)
{
    s.x = -2;
    s.y = 3;
    s.z = -5;
    s.w = 3;
    s.full = -100;
    s.e = -1;
    r1 = s.x;
    r2 = s.z + s.x + s.full;
    r3 = (s.x < 0) + (s.z < -4) * 2 + (s.e == -1) * 4 + (s.y == 3) * 8;
    s.x = 3;
    s.x++;
    r4 = s.x + s.w;
    s.z -= 4;
    s.z += 1;
    r5 = twice(s.z) + s.e;
    s.x = 7;
    r6 = s.x == -1;
    r7 = s.full / 3;
    s.z = -3;
    n1 = s.z;
    n2 = s.x - 1;
    n3 = s.e;
    for (;;) ;
}
