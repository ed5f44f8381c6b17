/* One-byte pointer objects that lie in program memory (const pointers to one bank)
   stored into pointers of two bytes, also as an arm of a conditional. */
/* dump: r:4 */
unsigned char a0[70], a1[70], a2[70];
unsigned char * const cp = &a2[5];
unsigned char * const cq = &a0[5];
unsigned char r[4];
volatile unsigned char vi = 1;
void main(void)
{
    unsigned char *l;
    a2[5] = 7; a0[5] = 9; a1[3] = 4;
    l = vi ? cp : a1;
    r[0] = *l;
    l = cp;
    r[1] = *l;
    l = vi ? cq : a2;
    r[2] = *l;
    l = cq;
    r[3] = *l + (l == cq);
    for (;;) ;
}
