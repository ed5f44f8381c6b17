/* Bit-fields of structures incremented or decremented as values: through a volatile
   pointer variable, in a loop's test, in the argument of a call whose structure result is
   passed on, beside structure results and copies. */
/* dump: r:16 */
struct pt { int x; char y; struct { unsigned a : 2; unsigned b : 5; } f; };
struct pt pts[3] = { {1, 2, {1, 3}}, {4, 5, {2, 7}}, {7, 8, {3, 9}} };
struct pt * volatile vp = &pts[1];
unsigned char r[16];
long gl = 100000L;
static struct pt mk(int x) { struct pt t; t.x = x; t.y = x * 2; t.f.a = x; t.f.b = x + 1; return t; }
static int byval(struct pt t) { return t.x + t.y + t.f.b; }
void main(void)
{
    struct pt l;
    int i = 2;
    long li = 1;
    r[0] = mk(3).f.b;
    r[1] = byval(pts[i]);
    r[2] = (l = mk(5)).f.a;
    r[3] = vp->f.b++;
    r[4] = --vp->f.a;
    r[5] = pts[li].x;
    r[6] = *(&pts[0].y + 3 * li);
    switch (pts[i].f.b) { case 9: r[7] = 1; break; default: r[7] = 2; }
    switch (gl) { case 100000L: r[8] = 1; break; case 5: r[8] = 3; break; }
    do { r[9]++; } while (vp->f.b-- > 5);
    r[10] = vp->f.b;
    pts[0] = pts[2] = mk(i);
    r[11] = pts[0].f.b + pts[2].y;
    r[12] = byval(mk(pts[1].f.a++));
    r[13] = pts[1].f.a;
    r[14] = (vp->x += gl) >> 8;
    r[15] = mk(pts[2].f.b--).f.b;
    for (;;) ;
}
