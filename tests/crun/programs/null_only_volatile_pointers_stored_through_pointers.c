/* A volatile pointer that only ever holds null, stored through a pointer to a volatile
   pointer of another width (which points somewhere): the place becomes null. */
/* dump: r:4 */
long g_5 = 7, g_6 = 9;
long * volatile g_78 = &g_5;
long * volatile g_79;
static long * volatile g_321 = (void *)0;
static long * volatile * volatile g_pp;
unsigned char r[4];

void f(void)
{
    long * volatile *l_322 = &g_78;
    r[0] = *l_322 != 0;
    *l_322 = g_321;
    r[1] = g_78 == 0;
}

void g(void)
{
    g_79 = &g_6;
    g_pp = &g_79;
    *g_pp = g_321;
    r[2] = g_79 == 0;
    g_79 = &g_5;
    r[3] = (int)*g_79 + (int)**g_pp;
}

void main(void) { f(); g(); for (;;) ; }
