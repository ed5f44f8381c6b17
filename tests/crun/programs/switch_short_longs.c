/* A switch over a 3-byte integer (short long, both signs): cases that share their upper
   byte and cases that differ in it, negative cases, the default, and a switch kept in a
   loop. */
/* dump: r_signed:8 r_unsigned:8 r_count:2 */
#ifdef __QELC__
typedef short long i24;
typedef unsigned short long u24;
#else
typedef int i24;
typedef unsigned int u24;
#endif
i24 sv[8] = {0, -1, 70000, 70001, -8388608 + 1, 256, 8388607, 12};
u24 uv[8] = {0, 16777215, 65536, 65537, 255, 256, 9000000, 12};
unsigned char r_signed[8], r_unsigned[8];
unsigned int r_count;
unsigned char k;

unsigned char classify(i24 v)
{
    switch (v) {
    case 0: return 1;
    case -1: return 2;
    case 70000: return 3;
    case 70001: return 4;
    case -8388607: return 5;
    case 256: return 6;
    case 8388607: return 7;
    default: return 9;
    }
}

void main(void)
{
    for (k = 0; k < 8; k++) {
        r_signed[k] = classify(sv[k]);
        switch (uv[k]) {
        case 0: r_unsigned[k] = 1; break;
        case 16777215: r_unsigned[k] = 2; break;
        case 65536: r_unsigned[k] = 3; break;
        case 65537: r_unsigned[k] = 4; break;
        case 256: r_unsigned[k] = 6; break;
        case 9000000: r_unsigned[k] = 7; break;
        default: r_unsigned[k] = 9; r_count += 100; break;
        }
        r_count++;
    }
    for (;;) ;
}
