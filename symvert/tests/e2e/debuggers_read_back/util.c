/* scale doubles v, counts calls into tag and adds x. */
struct point { int x; int y; unsigned char tag; };
static unsigned char calls;

int scale(int v, struct point *p)
{
    int doubled = v * 2;
    calls++;
    p->tag = calls;
    return doubled + p->x;
}
