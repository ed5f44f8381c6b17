/* A global pointer to main's own array: its size waits for the compiled stack's layout
   (the array's bank), and the globals placed after it must not lie under the frames. */
/* dump: r:1 s:2 t:1 */
unsigned char *gp;
unsigned char g1[40], g2[40];
unsigned char r, t;
unsigned short s;

void bump(void) { *gp += 3; gp[1] ^= 0x55; }

void main(void)
{
    unsigned char local[4], i;
    for (i = 0; i != 40; i++) {
        g1[i] = i;
        g2[i] = (unsigned char)(i * 3);
    }
    local[0] = 1; local[1] = 2; local[2] = 3; local[3] = 4;
    gp = &local[1];
    bump();
    gp = &g2[5];
    bump();
    r = local[1] + local[2];
    for (i = 0; i != 40; i++)
        s += (unsigned short)g1[i] * g2[i];
    t = local[0] ^ local[3];
    for (;;) ;
}
