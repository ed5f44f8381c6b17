/* Initialised automatic aggregates in a chain of calls, and local statics that are only
   copied (read from program memory like the values of automatics), written, or reached
   through their address (auto_initial_values_from_program_memory.c, what fits Q12A). */
/* The RAM left beside fill holds the automatics once, not their values a second time. */
/* dump: acc:12 big:4 fill:12 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
i16 acc[6];
unsigned char fill[12];
i32 big;

struct pt { signed char x; i16 y; };
struct outer { struct pt a; i16 z; signed char tag[2]; };

static i16 inner(unsigned char k)
{
    i16 v[2] = {1000, -2};
    v[k] *= 2;
    return v[0] + v[1];
}

static i16 outer_call(unsigned char k)
{
    signed char u[3] = {11, 22, -33};
    i16 r = inner(k);
    u[k] += 1;
    return r + u[0] + u[1] + u[2];
}

static i16 copied(unsigned char k)
{
    static struct pt start = {2, 30};
    struct pt now = start;
    now.y += k;
    return now.x + now.y;
}

static i16 counted(unsigned char k)
{
    static signed char count[3] = {5, 6, 7};
    count[k] += 10;
    return count[0] + count[1] + count[2];
}

static i16 addressed(unsigned char k)
{
    static signed char cells[2] = {1, 2};
    signed char *p = cells;
    p[k] += 100;
    return cells[0] + cells[1];
}

void main(void)
{
    unsigned char k;
    for (k = 0; k < 2; k++) {
        big += outer_call(k);
        acc[3] -= copied(k) + counted(k);
        acc[2] -= addressed(k);
    }
    fill[11] = acc[0];
    for (;;) ;
}
