/* Switches whose value lies in another bank than the objects around them: the end of a
   switch with no default is reached from the switch's compare chain and from every case
   body, each with its own bank, and the code after it selects what they do not agree
   on; byte and word switches alike. */
/* qelc: --addrqual=require */
/* dump: a0:1 b0:1 a1:1 a2:1 c0:2 c2:2 */
#ifndef __QELC__
#define bank0
#define bank1
#define bank2
typedef unsigned short u16;
#else
typedef unsigned int u16;
#endif
bank1 unsigned char sel1;
bank1 u16 w1;
bank0 unsigned char a0, b0;
bank1 unsigned char a1;
bank2 unsigned char a2;
bank0 u16 c0;
bank2 u16 c2;
const u16 words[6] = {0x100, 7, 0x201, 0x100, 3, 0x201};

/* every case ends in bank 0, the switch itself jumps to the end from bank 1 */
void step(void)
{
    switch (sel1) {
    case 1: a0 += 1; break;
    case 2: b0 += 2; break;
    case 3: a0 ^= 3; break;
    }
    a0 += 5;
    b0 ^= a0;
}

void step2(void)
{
    switch (sel1) {
    case 1: a0 += 1; break;
    case 2: a2 += 2; break;
    case 3: a1 += 3;
    case 4: a2 ^= 4; break;
    }
    a0 += sel1;
    b0 ^= a2;
    a1 -= 1;
}

void stepw(void)
{
    switch (w1) {
    case 0x100: a1 += 5; break;
    case 0x201: c0 += 6; break;
    case 7: c2 += 7; break;
    }
    c0 += w1;
    c2 ^= c0;
}

void main(void)
{
    unsigned char i;
    for (i = 0; i < 6; i++) {
        sel1 = i % 5;
        step();
        step2();
        w1 = words[i];
        stepw();
    }
    for (;;) ;
}
