/* dump: s1:1 s2:1 s3:1 s4:1 s5:1 s6:1 s7:1 s8:1 c1:2 c2:2 c3:2 c4:2 c5:2 */
/* A comparison or a logical operator gives an int in C: its size is the size of int
   (in expressions, enumeration constants and array dimensions) and "~" of it is the
   complement of the int 0 or 1. */
int x = 3, a = 1, b = 2;
unsigned char s1, s2, s3, s4, s5, s6, s7, s8;
int c1, c2, c3, c4, c5;
enum { K3 = sizeof(long), K4 = sizeof(int) * 2, K5 = sizeof(1 == 2), K6 = sizeof(!0) + sizeof(char) };
int arr[K3 + 1];
char carr[K5 * 2 + K6];

void main(void)
{
    s1 = sizeof(!x) == sizeof(int);
    s2 = sizeof(a == b) == sizeof(int);
    s3 = sizeof(a && b) == sizeof(int);
    s4 = sizeof(a < b || x) == sizeof(int);
    s5 = sizeof arr == (sizeof(long) + 1) * sizeof(int);
    s6 = K3 == sizeof(long) && K4 == 2 * sizeof(int);
    s7 = sizeof carr == 3 * sizeof(int) + 1;
    s8 = sizeof(a ? a < b : b < x) == sizeof(int);
    c1 = ~(a && 1);
    c2 = ~(a == b);
    c3 = ~!x;
    c4 = -(a < b);
    c5 = ~(a < b) & 0xFF;
    for (;;) ;
}
