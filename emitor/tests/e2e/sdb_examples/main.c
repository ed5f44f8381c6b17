/* Declares globals of many shapes (bit-fields, an anonymous struct, banked ints, pointers, a
   constant string) and sums them with other_use() into count. */
struct bits { unsigned e:5; unsigned f:3; };

static int count;
struct { char c; } anon;
const signed char name[4] = "abc";
bank0 int in0;
bank1 int in1;
bank2 int in2;
int *p0;
int *p12;
const signed char *msg;
struct point { int x; int y; };
struct point corner;
struct bits bf;
int other_use(void);
int main(void)
{
    p0 = &in0;
    p12 = &in1;
    p12 = &in2;
    msg = (const signed char *)"hi";
    count = *p0 + *p12 + anon.c + name[1] + *msg + corner.y + bf.f + other_use();
    return count;
}
