/* Call chains deeper than QEL12's two-level return stack: five levels of calls from
   main, results of every width and a truth value coming back up, a function reached at
   several depths, a call among the arguments of a call, a loop around a deep call and a
   constant-table read one call below main whose callee leaves the stack for it. */
/* dump: rb:1 rw:2 rl:4 rt:1 rs:2 rloop:2 rtab:1 */
unsigned char rb, rt, rtab;
unsigned short rw, rs, rloop;
unsigned long rl;

const unsigned char table[] = {3, 1, 4, 1, 5, 9, 2, 6};

unsigned char bottom(unsigned char x) { return (unsigned char)(x * 3 + 1); }
unsigned char read_table(unsigned char i) { return (unsigned char)(table[i & 7] + bottom(i)); }
unsigned char level4(unsigned char x) { return (unsigned char)(bottom(x) ^ 0x5A); }
unsigned short level3(unsigned short w) { return w + level4((unsigned char)w) + bottom(2); }
unsigned long level2(unsigned long l) { return l + level3((unsigned short)l); }
unsigned long level1(unsigned long l) { return level2(l) ^ 0x10001UL; }
unsigned char is_odd(unsigned short w) { return (unsigned char)(level4((unsigned char)w) & 1); }
unsigned short sum_args(unsigned short a, unsigned char b) { return a + b + level3(a); }

void main(void)
{
    unsigned char i;
    rb = level4(7);
    rw = level3(1000);
    rl = level1(123456UL);
    rt = is_odd(5) && !is_odd(6);
    rs = sum_args(level3(3), 9);
    rloop = 0;
    for (i = 0; i < 6; i++)
        rloop += level3(i) + bottom(i);
    rtab = read_table(5);
    for (;;) ;
}
