/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 r6:2 r7:1 */
/* The size of a string literal counts the zeros written in it, as the size of an array
   that the literal initialises does. */
char a[] = "ab\0cd";
int r1, r2, r3, r4, r5, r6;
unsigned char r7;
void main(void)
{
    r1 = sizeof "ab\0cd";
    r2 = sizeof "";
    r3 = sizeof "\0";
    r4 = sizeof "x" "\0\0" "y";
    r5 = sizeof a == sizeof "ab\0cd";
    r6 = sizeof "\0\0\0\0\0\0\0\0\0\0" - 1;
    r7 = "ab\0cd"[sizeof "ab\0cd" - 2];
    for (;;) ;
}
