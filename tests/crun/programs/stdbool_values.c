/* dump: r1:1 r2:1 r3:1 r4:1 r5:1 r6:1 r7:1 r8:1 r9:1 r10:1 gb:1 flags:4 */
/* <stdbool.h>'s bool holds 0 or 1 only: whatever scalar is stored in it (by assignment,
   initial value, argument, return value, cast, compound assignment or prefix ++) becomes
   its truth value, in globals, arrays, members, locals and through pointers. */
#include <stdbool.h>
bool gb = 2;
bool flags[4] = {0, 5, -1, 256};
struct st { bool on; unsigned char n; } st;
unsigned char r1, r2, r3, r4, r5, r6, r7, r8, r9, r10;
int big = 512;
long lv = 0x10000L;
char *ptr = "x";

bool as_bool(int v) { return v; }
unsigned char take(bool b) { return b; }

void main(void)
{
    bool b = 2;
    bool *p = &st.on;
    r1 = b == 1;
    r2 = gb == true && flags[1] == 1 && flags[2] == 1 && flags[3] == 1;
    st.on = big;
    r3 = st.on;
    *p = 0x40;
    r4 = st.on + take(big) * 2 + as_bool(-3) * 4;
    b = lv;
    r5 = b;
    b = ptr;
    r6 = b + (bool)big * 2 + (bool)0 * 4 + (bool)0.5 * 8;
    b = 0;
    b |= 4;
    r7 = b;
    b &= 2;
    r8 = b;
    b = 1;
    b += 1;
    r9 = b;
    ++b;
    r10 = b;
    for (;;) ;
}
