/* Nested structures, strings, all-zero and partial values and values beside computed
   ones in automatic aggregates whose initial values are read from program memory
   (auto_initial_values_from_program_memory.c, what fits Q12A). */
/* dump: acc:12 big:4 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
i16 acc[6];
i32 big;

struct pt { signed char x; i16 y; };
struct outer { struct pt a; i16 z; signed char tag[2]; };

static i16 nested(unsigned char k)
{
    struct outer o = {{1, -2}, 7000, {'x', 'y'}};
    o.z += k;
    o.a.y += o.a.x;
    return o.z + o.a.y + o.tag[k];
}

static i16 strings(unsigned char k)
{
    char s[] = "Hello";
    char t[6] = "ab";
    i16 r = s[k] + t[k] + t[5] + (i16)sizeof s;
    s[k] = 'j';
    return r + s[0];
}

static i16 zeroes(unsigned char k)
{
    i16 z[4] = {0};
    i32 q[3] = {1};
    z[k] += 3;
    q[k] += 5;
    return z[0] + z[k] + (i16)q[0] + (i16)q[2];
}

static i16 partly_computed(i16 k)
{
    i16 m[4] = {1, k, 3, k * 2};
    return m[0] + m[1] + m[2] + m[3];
}

void main(void)
{
    unsigned char k;
    for (k = 0; k < 2; k++) {
        big += nested(k);
        acc[4] += strings(k);
        acc[5] += zeroes(k);
        acc[5] -= partly_computed(k + 5);
    }
    for (;;) ;
}
