/* Callees that leave another bank selected than their caller had: the caller may keep
   what a callee leaves as it was, and may count on the bank a callee always ends in, but
   must select its own bank again wherever a callee (or anything it calls) may have
   changed it. The globals lie at fixed addresses in four banks, so every access after a
   call needs the right bank. */
/* dump: z0:1 z1:1 z2:2 b1a:1 b1b:1 b1w:2 b2a:1 b2b:1 b3a:1 b3b:1 */
unsigned char z0 @ 0x60;
unsigned char z1 @ 0x61;
unsigned short z2 @ 0x62;
unsigned char b1a @ 0xE0;
unsigned char b1b @ 0xE1;
unsigned short b1w @ 0xE2;
unsigned char b2a @ 0x160;
unsigned char b2b @ 0x161;
unsigned char b3a @ 0x1E0;
unsigned char b3b @ 0x1E1;

/* Ends in bank 2 on every path. */
void leaf_bank2(void)
{
    b2a += 3;
}

/* Touches no banked object: the caller's bank is still selected after it. */
void no_bank(void)
{
}

/* Ends in bank 2 or in bank 3, depending on the path. */
void either_bank(unsigned char c)
{
    if (c & 1) {
        b2b += c;
        return;
    }
    b3b ^= c;
}

/* Two levels: ends in bank 3 after a callee that ends in bank 2. */
void two_levels(void)
{
    leaf_bank2();
    b3a += b2a;
}

/* Three levels, the last through one that keeps the bank. */
unsigned char three_levels(unsigned char x)
{
    two_levels();
    no_bank();
    return (unsigned char)(x + b3a);
}

/* A loop whose body calls: the bank at the loop's head joins the one before the loop with
   the one the call leaves. */
void loop_calls(void)
{
    unsigned char i;
    for (i = 0; i < 5; i++) {
        b1a += i;
        leaf_bank2();
        z1 += b1a;
        either_bank(i);
        b1w += z1;
    }
}

void main(void)
{
    /* Objects at fixed addresses are not cleared at start-up. */
    z1 = 0;
    z2 = 0;
    b1b = 0;
    b1w = 0;
    b2a = 0;
    b2b = 0;
    b3a = 0;
    b3b = 0;
    z0 = 1;
    b1a = 7;
    leaf_bank2();
    b1a += 2;
    z0 += b1a;
    no_bank();
    b1b = b1a;
    either_bank(3);
    b1b += 1;
    either_bank(4);
    b1b += 1;
    two_levels();
    b1a += b3a;
    z2 = three_levels(b1a);
    b1w = (unsigned short)(z2 + b1a);
    b1b += b2a;
    b1a ^= z0;
    loop_calls();
    b1b += b1a;
    for (;;) ;
}
