/* Bit-fields of elements incremented or decremented after their values are taken, at
   indexes that change as they are worked out (a[i++].f++, a[idx()].g--), through an
   element of an array of pointers, and two in one value: each field is stored, not a
   copy of its unit, and the value is the field's old one. */
/* dump: r:12 */
struct bits { unsigned f : 3; signed g : 4; unsigned w : 11; };
struct bits a[3];
struct bits *q[2] = { &a[0], &a[1] };
unsigned char r[12];
unsigned char i;
int idx(void) { return i++; }

void moved_at_changing_indexes(void)
{
    int x;
    x = a[i++].f++; r[0] = x; r[1] = i;
    x = a[idx()].g--; r[2] = x; r[3] = i;
    x = (a[i++].w += 2000); r[4] = x; r[5] = x >> 8;
}

void moved_through_pointers(void)
{
    r[6] = q[1]->g++;
    i = 0;
    r[7] = a[i].f++ + a[i + 1].g--;
    r[8] = (a[2].w++ > 2000);
}

void main(void)
{
    a[0].f = 6; a[1].g = -3; a[2].w = 100;
    moved_at_changing_indexes();
    moved_through_pointers();
    r[9] = a[0].f; r[10] = a[1].g; r[11] = a[2].w >> 4;
    for (;;) ;
}
