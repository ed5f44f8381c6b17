/* Initial values that hold addresses on QEL12: of an object, of an element, of a
   function and of a structure in a structure's pointer member, read through. */
/* dump: r:4 */
unsigned char x = 5, y = 6;
unsigned char bytes[4] = {11, 12, 13, 14};
unsigned char *px = &x;
unsigned char *pb = &bytes[2];
unsigned char twice(unsigned char v) { return 2 * v; }
unsigned char (*op)(unsigned char) = twice;
struct link { unsigned char val; struct link *next; };
struct link second = {42, 0};
struct link first = {17, &second};
unsigned char r[4];
void main(void)
{
    r[0] = *px + *pb;
    r[1] = *pb - *px;
    r[2] = op(y);
    r[3] = first.next->val + first.val;
    for (;;) ;
}
