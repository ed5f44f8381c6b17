/* Stores into pts, calls scale from util.c, and sets counter to 1+2+3+4 = 10, then loops forever. */
struct point { int x; int y; unsigned char tag; };
struct point pts[3];
static int counter;
extern int scale(int v, struct point *p);

int table[4] = {1, 2, 3, 4};

static int sum_table(void)
{
    int i;
    int total = 0;
    for (i = 0; i < 4; i++)
        total += table[i];
    return total;
}

void main(void)
{
    int local = 7;
    pts[0].x = local;
    pts[1].y = scale(local, &pts[0]);
    counter = sum_table();
    for (;;) ;
}
