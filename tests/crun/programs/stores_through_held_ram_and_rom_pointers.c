/* Stores at an offset through pointers to const that reach both data and program memory
   and are themselves held in memory: a structure member and the elements of a table,
   cast to pointers to their types (only ever holding a data address when they store). */
/* dump: h:4 distant:2 q:1 */
unsigned char h[4] = {1, 2, 3, 4};
bank2 short distant = 0x1234;
const unsigned char rom[2] = {7, 8};
struct holder { unsigned char n; const unsigned char *p; } held;
const unsigned char *table[2];
unsigned char k = 1, q;

void main(void)
{
    held.p = rom;
    q = held.p[k];
    held.p = h;
    ((unsigned char *)held.p)[k] = 0x55;
    *((unsigned char *)held.p + 2) += 3;
    table[0] = rom;
    table[1] = h;
    q += table[0][k];
    ((unsigned char *)table[1])[k + 2] = 0x66;
    table[k] = (const unsigned char *)&distant;
    *(short *)table[k] -= 7;
    for (;;) ;
}
