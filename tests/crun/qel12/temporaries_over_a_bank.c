/* Statements whose values, each in temporaries of its own, would take more than one of
   QEL12's banks of 16 bytes: long sums and differences of conversions of a short and of
   its bytes, into a global, an array element and a long through a pointer, with the
   compound forms. A temporary whose value has been read gives its bytes to a later one
   of the same statement, and the operand that needs more is worked out first. */
/* dump: g:4 e:8 q:4 m:4 */
#ifdef __QELC__
typedef long i32;
typedef unsigned long u32;
#else
typedef int i32;
typedef unsigned int u32;
#endif
i32 g;
i32 e[2];
i32 q;
u32 m;
short a;
unsigned char i;
const short xs[] = {-32768, -1, 127, 128, 255, 32767, 0x1234, -300};
const signed char cs[] = {-128, 3};

void to_global(void) { g += (i32)a + (i32)(unsigned char)a - (i32)(signed char)a; }

void to_element(void) { e[i & 1] ^= (i32)a - (i32)(unsigned char)a + (i32)(signed char)a; }

void through_pointer(i32 *p) { *p += -(i32)a + ((i32)(signed char)a - (i32)cs[i & 1]) + (i32)(unsigned char)a; }

void unsigned_sum(void)
{
    m += (u32)(unsigned short)a + (u32)(unsigned char)a - (u32)(signed char)a - (u32)cs[i & 1];
    m &= 0xFFFFFFFFUL;
}

void main(void)
{
    for (i = 0; i < 8; i++) {
        a = xs[i];
        to_global();
        to_element();
        through_pointer(&q);
        unsigned_sum();
    }
    for (;;) ;
}
