/* A pointer to const walked over strings in program memory with p++: each byte read
   through the pointer, the pointer stepped one byte at a time. */
/* dump: a:1 b:1 c:2 */
unsigned char a, b;
unsigned short c;
const char *cursor;

void main(void)
{
    const char *p;
    p = "stepping";
    while (*p) {
        a += (unsigned char)*p;
        p++;
    }
    cursor = "over the table";
    while (*cursor) {
        b ^= (unsigned char)*cursor++;
        c += b;
    }
    for (;;) ;
}
