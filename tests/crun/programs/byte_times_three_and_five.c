/* dump: out:16 ck:2 sc:1 fb:1 */
/* Bytes times 3 and times 5, which are shifts and an addition rather than the helper's
   call: from a variable, an element, a computed byte, a signed byte and a bit's value
   (which once found no rule), at values whose products wrap around 256, with the product
   feeding an addition, another product, a comparison and a store through a pointer. */
const unsigned char vals[8] = {0, 1, 51, 52, 85, 86, 128, 255};
unsigned char out[16], v, w;
signed char s = -43, sc;
bit f;
unsigned char fb;
unsigned int ck;

void main(void)
{
    unsigned char i, *p = out;
    for (i = 0; i < sizeof vals; i++) {
        v = vals[i];
        w = (unsigned char)(i + 200);
        *p++ = (unsigned char)(v * 3);
        *p++ = (unsigned char)((unsigned char)(vals[i] * 5) + 7);
        ck = (unsigned int)(ck * 7u + (unsigned char)((v ^ w) * 3));
        ck += (unsigned char)((unsigned char)(v * 5) * (unsigned char)(w * 3));
        ck += (unsigned char)((unsigned char)(v * 3) * 5);
        if ((unsigned char)(v * 5) > w)
            ck += i;
        f = v & 1;
        fb = (unsigned char)(fb + f * 3 - f + (unsigned char)(f * 5));
    }
    sc = (signed char)(s * 5 + s * 3);
    for (;;) ;
}
