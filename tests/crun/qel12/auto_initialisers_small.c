/* Automatic arrays and structures with initial values of more than four bytes
   (auto_initialisers.c, what fits Q12A). */
/* dump: bytes:5 chars:6 sized:1 fields:3 */
unsigned char bytes[5];
char chars[6];
unsigned char sized;
unsigned char fields[3];
struct trio { unsigned char x, y, z; unsigned char pad[2]; };

void numbers(unsigned char k)
{
    unsigned char d[5] = {1, 2, 3, 4, 5};
    unsigned char i;
    for (i = 0; i < 5; i++)
        bytes[i] += d[i] * k;
}

void strings(void)
{
    char t[] = "World";
    unsigned char i;
    for (i = 0; i < 6; i++)
        chars[i] += t[i];
    sized = sizeof t;
}

void structure(void)
{
    struct trio p = {7, 8, 9, {0, 1}};
    fields[0] = p.x;
    fields[1] = p.y;
    fields[2] = p.z + p.pad[1];
}

void main(void)
{
    numbers(1);
    numbers(2);
    strings();
    structure();
    for (;;) ;
}
