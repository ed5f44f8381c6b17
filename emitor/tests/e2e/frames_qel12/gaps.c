/* fill needs three 14-byte arrays while main keeps 12- and 9-byte arrays live across its calls. */
unsigned char out;
unsigned char fill(unsigned char k)
{
    unsigned char a[14], b[14], c[14], i;
    for (i = 0; i < 14; i++) {
        a[i] = (unsigned char)(k + i);
        b[i] = a[i];
        c[i] = a[i];
    }
    /* k is at most 11, so each read stays inside the arrays. */
    return a[k] + b[k] + c[k];
}

void main(void)
{
    unsigned char j;
    unsigned char e[12];
    unsigned char f[9];
    for (j = 0; j < 12; j++) e[j] = fill(j);
    for (j = 0; j < 9; j++) f[j] = e[j];
    out = e[3] + f[4];
    for (;;) ;
}
