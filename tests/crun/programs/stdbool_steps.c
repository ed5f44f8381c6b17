/* dump: r:16 */
/* ++ and -- on a bool: the result is converted back to bool, so b++ and ++b leave 1,
   b-- and --b flip 0 and 1 (postfix forms give the old value); compound assignments by
   a constant where the place must be evaluated once (a[i++] += 3) store 0 or 1 too. */
#include <stdbool.h>
bool g0, g1 = 1, arr[3] = {0, 1, 1};
struct st { unsigned char n; bool on; } st = {0, 1};
unsigned char r[16];
unsigned char idx;

void main(void)
{
    bool b = 0, c;
    bool *p = &st.on;
    c = b++;
    r[0] = c;
    r[1] = b;
    c = b++;
    r[2] = c + 2 * b;
    c = b--;
    r[3] = c + 2 * b;
    c = b--;
    r[4] = c + 2 * b;
    c = --b;
    r[5] = c + 2 * b;
    c = --b;
    r[6] = c + 2 * b;
    b += 2;
    r[7] = b;
    g0++;
    g1++;
    r[8] = g0 + 2 * g1;
    g1--;
    g1--;
    r[9] = g1;
    (*p)++;
    (*p)--;
    r[10] = st.on;
    arr[idx++]--;
    arr[idx++] -= 2;
    arr[idx++] += 3;
    r[11] = arr[0] + 2 * arr[1] + 4 * arr[2] + 8 * idx;
    c = (*p)--;
    r[12] = c + 2 * st.on;
    b = 1;
    b -= 3;
    r[13] = b;
    b = 0;
    b -= 256;
    r[14] = b;
    idx = 0;
    c = arr[idx++]--;
    r[15] = c + 2 * arr[0] + 4 * idx;
    for (;;) ;
}
