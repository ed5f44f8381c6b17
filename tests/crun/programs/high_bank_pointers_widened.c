/* On QEL14 a one-byte pointer into banks 2 and 3 leaves IRP to its class: widened to a
   two-byte pointer (stored, compared, passed or returned) its high byte must hold IRP,
   and stay 0 for a null pointer. The arrays fill banks 0 to 3 so that b3 lies in the
   upper pair and arr in bank 0. */
/* dump: r1:1 r2:1 r3:1 r4:1 r5:1 r6:1 r7:1 */
char b1[70], b2[70], b3[70];
char arr[20];
char r1, r2, r3, r4, r5, r6, r7;
volatile unsigned char sel = 1;

char *next(char *p) { return p + 1; }

void main(void)
{
    char *p = b3;
    char *n = b3;
    char *w = arr;
    char *q;
    b3[5] = 9;
    q = next(arr + 4);
    if (next(p) != p + 1) r1 = 1; else r1 = 2;
    if (sel) w = b3 + 1;
    if (w != p + 1) r2 = 1; else r2 = 2;
    w = p + 2;
    *w = 4;
    r3 = b3[2];
    if (w == p + 2) r4 = 5;
    if (sel) n = 0;
    w = n;
    if (w == 0) r5 = 6;
    w = p;
    r6 = w[5];
    r7 = *next(p + 4) + *q;
    for (;;) ;
}
