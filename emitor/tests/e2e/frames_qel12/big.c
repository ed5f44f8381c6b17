/* main keeps a 20-byte array live across twenty calls to twice. */
unsigned char out;
unsigned char twice(unsigned char v) { return v + v; }

void main(void)
{
    unsigned char a[20], i;
    for (i = 0; i < 20; i++) a[i] = twice(i);
    for (i = 0; i < 20; i++) out += a[i];
    for (;;) ;
}
