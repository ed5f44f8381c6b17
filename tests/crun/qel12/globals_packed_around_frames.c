/* Global arrays whose many uses would put the two 7-byte ones in one bank, and each of
   the 9-byte ones in a bank of its own, leave no 16-byte bank a run of 11 bytes: the
   frames' 11-byte buffers, one in main and one in what main calls, fit only when the
   arrays are packed two to a bank (7 + 9), which leaves two banks to the frames. */
/* dump: p:7 q:7 r:9 s:9 */
unsigned char p[7], q[7], r[9], s[9];

unsigned char inner(unsigned char k)
{
    unsigned char buf[11];
    unsigned char i;
    for (i = 0; i < 11; i++)
        buf[i] = (unsigned char)(k + i);
    return buf[k % 11];
}

void main(void)
{
    unsigned char outer[11];
    unsigned char i;
    for (i = 0; i < 7; i++) {
        p[i] = i;
        q[i] = p[i] + 1;
        p[i] += q[i];
        q[i] += p[i];
    }
    for (i = 0; i < 9; i++) {
        r[i] = i * 5;
        s[i] = inner(i + 7);
    }
    for (i = 0; i < 11; i++)
        outer[i] = (unsigned char)(q[i % 7] + r[i % 9]);
    s[0] = outer[3];
    s[1] = outer[10];
    for (;;) ;
}
