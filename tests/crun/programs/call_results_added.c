/* dump: acc:2 lacc:4 wsum:2 lsum:4 p:1 */
/* Word and long results of calls added into a variable where they lie, the helper's
   products and a function's own results alike: into plain variables and into elements
   reached through an index, with carries out of every byte (0xFF + 1 and 0xFFFF + 1). */
const unsigned int wv[4] = {0x00FFu, 0x0001u, 0xFFFFu, 0x8001u};
const unsigned long lv[4] = {0x000000FFUL, 0x0000FFFFUL, 0x00FFFFFFUL, 0xFFFFFFFFUL};
unsigned int acc, ws[4], wsum;
unsigned long lacc, ls[2], lsum;
unsigned char p;

unsigned int wget(unsigned char i)
{
    p++;
    return wv[i & 3];
}

unsigned long lget(unsigned char i)
{
    p++;
    return lv[i & 3];
}

void main(void)
{
    unsigned char i;
    acc = 1;
    lacc = 1;
    for (i = 0; i < 4; i++) {
        acc += wget(i);
        acc += wv[i] * wv[3 - i];
        lacc += lget(i);
        lacc += lv[i] * wv[i];
        ws[i] = 1;
        ws[i] += wget(i + 1);
        ls[i & 1] += lget(i) * 3;
        ls[i >> 1] += lget(3 - i);
    }
    wsum = ws[0] ^ (ws[1] << 1) ^ (ws[2] << 2) ^ (ws[3] << 3);
    lsum = ls[0] ^ (ls[1] << 1);
    for (;;) ;
}
