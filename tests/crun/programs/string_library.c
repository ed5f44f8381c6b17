/* The C library's string and number functions that return a count or a comparison:
   strlen, strcmp, strncmp, memcmp, abs, labs and atoi. The strings are copied into RAM
   first (on Q14A a pointer reaches RAM or program memory, not both yet). Comparisons
   are kept as their sign, which is all C promises. */
/* dump: len:2 cmp:1 ncmp:1 mcmp:1 ab:2 lab:4 num:2 */
#include <string.h>
#include <stdlib.h>

const char s0[] = "firmware", s1[] = "firmwarf", s2[] = "firm", s3[] = "z", s4[] = "firmXXX";
const char n0[] = "  -321x", n1[] = "+45", n2[] = "7";
char w0[10], w1[10], w2[10], w3[10], w4[10], w5[10], m0[10], m1[10], m2[10];
unsigned short len;
unsigned char cmp, ncmp, mcmp;
short ab, num;
long lab;

#define COPY(to, from) for (i = 0; i != sizeof from; i++) to[i] = from[i]

/* 1 for a negative value, 2 for a positive one, 0 for 0. */
unsigned char sign_of(int v)
{
    if (v < 0)
        return 1;
    if (v > 0)
        return 2;
    return 0;
}

void main(void)
{
    unsigned char i;

    COPY(w0, s0);
    COPY(w1, s1);
    COPY(w2, s2);
    COPY(w3, s3);
    COPY(w4, s4);
    w5[0] = 0;
    COPY(m0, n0);
    COPY(m1, n1);
    COPY(m2, n2);
    len = (unsigned short)(strlen(w0) * 100 + strlen(w2) * 10 + strlen(w5));
    cmp = sign_of(strcmp(w0, w0)) | sign_of(strcmp(w0, w1)) << 2 |
          sign_of(strcmp(w2, w0)) << 4 | sign_of(strcmp(w3, w0)) << 6;
    ncmp = sign_of(strncmp(w0, w4, 4)) | sign_of(strncmp(w0, w4, 5)) << 2 |
           sign_of(strncmp(w3, w0, 0)) << 4;
    w1[3] = (char)0xF0;
    mcmp = sign_of(memcmp(w1, w0, 3)) | sign_of(memcmp(w1, w0, 4)) << 2 |
           sign_of(memcmp(w0, w1, 8)) << 4;
    ab = (short)(abs(-1234) + abs(77) * 2 + abs(0));
    lab = labs(-100000L) + labs(5L);
    num = (short)(atoi(m0) + atoi(m1) * 10 + atoi(m2));
    for (;;) ;
}
