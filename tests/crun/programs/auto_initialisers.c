/* Automatic arrays and structures with initial values of more than four bytes, a
   string in an array of its own size and of the size the string gives; the copy is
   made anew at every call. */
/* dump: ints:8 chars:6 sized:1 longs:8 fields:6 again:2 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
i16 ints[4];
char chars[6];
unsigned char sized;
i32 longs[2];
i16 fields[3];
i16 again;
struct point { i16 x, y, z; };

void numbers(int k)
{
    i16 d[4] = {1, 2, 3, 4};
    i32 l[2] = {0x12345678L, -5L};
    int i;
    for (i = 0; i < 4; i++)
        ints[i] += d[i] * k;
    d[k] = 40;
    again += d[1] + d[2];
    longs[0] = l[0];
    longs[1] = l[1] + k;
}

void strings(void)
{
    char s[6] = "Hello";
    char t[] = "World";
    int i;
    for (i = 0; i < 6; i++)
        chars[i] = s[i] + t[i];
    sized = sizeof t;
    t[0] = 'X';
}

void structure(void)
{
    struct point p = {7, -8, 9};
    fields[0] = p.x;
    fields[1] = p.y;
    fields[2] = p.z;
}

void main(void)
{
    numbers(1);
    numbers(2);
    strings();
    strings();
    structure();
    for (;;) ;
}
