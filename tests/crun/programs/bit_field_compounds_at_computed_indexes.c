/* Stores and compound assignments to bit-fields of elements whose values are used, at
   indexes that a helper multiplies or that a call gives (r = (a[i].g += v),
   at(i)->w++): the value is the field's, not the new value of its whole unit. */
/* dump: r:12 */
struct bits { unsigned f : 3; signed g : 4; unsigned w : 11; signed v : 10; };
struct bits a[4];
unsigned char r[12];
unsigned char i = 1;
long gl = -7;
static struct bits *at(unsigned char k) { return &a[k]; }
void main(void)
{
    int x;
    a[1].w = 2047; a[2].g = 7; a[3].v = -512;
    x = at(i)->w++; r[0] = x >> 4; r[1] = a[1].w;
    r[2] = at(i + 1)->g++ + at(3)->v--;
    r[3] = a[2].g; r[4] = a[3].v >> 2;
    if (at(2)->g-- == -8) r[5] = 1;
    r[6] = a[2].g;
    x = (at(0)->v = gl) * 3; r[7] = x;
    r[8] = (at(0)->f -= gl);
    r[9] = (a[i++].g += gl);
    r[10] = a[1].g;
    r[11] = (a[--i].w *= gl) >> 3;
    for (;;) ;
}
