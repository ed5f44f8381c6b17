/* Pointers sized by their targets: a copy of an address, a pointer returned by a
   function and passed on as an argument, pointers kept in a struct member and in an
   array, each reaching objects in one bank or in banks far apart (a two-byte pointer). */
/* dump: lo:2 hi:2 distant:2 res:6 sum:2 */
bank2 unsigned char distant[2];
unsigned char lo[2], hi[2];
unsigned char res[6];
unsigned short sum;
struct holder { unsigned char *where; unsigned char k; } hold;
unsigned char *table[2];

unsigned char *pick(unsigned char n) { return n ? &distant[1] : &lo[0]; }
void bump(unsigned char *p, unsigned char by) { *p += by; }
unsigned char read(unsigned char *p) { return *p; }

void main(void)
{
    unsigned char *p, *q;
    unsigned char i;
    lo[0] = 3; lo[1] = 4; hi[0] = 5; hi[1] = 6; distant[0] = 7; distant[1] = 8;
    p = &hi[1];
    q = p;
    *q = 0x61;
    p = pick(1);
    bump(p, 0x10);
    p = pick(0);
    bump(p, 0x20);
    hold.where = &distant[0];
    hold.k = 2;
    p = hold.where;
    *p += hold.k;
    table[0] = &lo[1];
    table[1] = &distant[1];
    for (i = 0; i < 2; i++) {
        p = table[i];
        *p ^= 0x0F;
    }
    res[0] = read(q);
    p = pick(1);
    res[1] = read(p);
    res[2] = read(hold.where);
    res[3] = read(table[0]);
    p = pick(0);
    res[4] = *p;
    res[5] = read(&hi[0]);
    sum = 0;
    for (i = 0; i < 6; i++) sum += res[i];
    for (;;) ;
}
