/* Words read and written through pointers (QEL12 reaches them through FSR a byte at a
   time): pointer parameters to a global and to array elements, and a pointer variable. */
/* dump: w:2 v:2 arr:8 s:2 */
unsigned short w, v, s;
unsigned short arr[4];
unsigned short *p;

void put(unsigned short *to, unsigned short x) { *to = x; }
unsigned short get(unsigned short *from) { return *from; }

void main(void)
{
    put(&w, 1234);
    put(&arr[2], 777);
    put(&arr[0], w + 1);
    v = get(&w) + get(&arr[2]);
    p = &arr[3];
    *p = v ^ 0x5A5A;
    s = *p + arr[0];
    for (;;) ;
}
