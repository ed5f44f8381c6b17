/* An interrupt that may come between any two instructions of main: main's loop works on
   data in banks 1 and 3 (the structures are sized so that the allocator places them
   there), reaches bank 3 through a one-byte pointer (IRP set), carries, compares and switches (the
   flags and the temporaries), reads a constant table (PCLATH) and calls the long
   multiplication, and keeps a byte in btemp+1 over most of the loop and a value in PCLATH
   over a part without table reads (lines of assembly: the host leaves them out, so only
   the target counts echo_bad); the interrupt
   function selects banks of its own, reaches bank 0 through a pointer (IRP clear), shifts
   a long in bank 2, reads the table too and leaves PCLATH and btemp+1 changed. Every value
   main computes must be the host's: W, STATUS with its bank and IRP bits, FSR, PCLATH and
   the temporaries come back as they were. The interrupts come 211 cycles apart (the
   interrupt function takes fewer), so they land on every offset of main's loop. */
/* dump: sum:2 carries:1 big:4 hits:1 walk:1 lows:1 tsum:2 m1:9 m2:9 */
/* sim: --irq=3000,3211,3422,3633,3844,4055,4266,4477,4688,4899,5110,5321,5532,5743,5954,6165,6376,6587,6798,7009,7220,7431,7642,7853,8064,8275,8486,8697,8908,9119,9330,9541,9752,9963,10174,10385,10596,10807,11018,11229,11440,11651,11862,12073,12284,12495,12706,12917,13128,13339,13550,13761,13972,14183,14394,14605,14816,15027,15238,15449,15660,15871,16082,16293,16504,16715,16926,17137,17348,17559,17770,17981,18192,18403,18614,18825,19036,19247,19458,19669,19880,20091,20302,20513,20724,20935,21146,21357,21568,21779,21990,22201,22412,22623,22834,23045,23256,23467,23678,23889,24100,24311,24522,24733,24944,25155,25366,25577,25788,25999,26210,26421,26632,26843,27054,27265,27476,27687,27898,28109,28320,28531,28742,28953,29164,29375,29586,29797,30008,30219,30430,30641,30852,31063,31274,31485,31696,31907,32118,32329,32540,32751,32962,33173,33384,33595,33806,34017,34228,34439,34650,34861,35072,35283,35494,35705,35916,36127,36338,36549,36760,36971,37182,37393,37604,37815,38026,38237,38448,38659,38870,39081,39292,39503,39714,39925,40136,40347,40558,40769,40980,41191,41402,41613,41824,42035,42246,42457,42668,42879,43090,43301,43512,43723,43934,44145,44356,44567,44778,44989,45200,45411,45622,45833,46044,46255,46466,46677,46888,47099,47310,47521,47732,47943,48154,48365,48576,48787,48998,49209,49420,49631,49842,50053,50264,50475,50686,50897,51108,51319,51530,51741,51952,52163,52374,52585,52796,53007,53218,53429,53640,53851,54062,54273,54484,54695,54906,55117,55328,55539,55750,55961,56172,56383,56594,56805,57016,57227,57438,57649,57860,58071,58282,58493,58704,58915,59126,59337,59548,59759,59970 */
/* expect: ticks:1=15 rs:4=0xFDE7A2A2 isr_area:8=0x0F870D42650FFEEE echo_bad:1=0 */
unsigned char ticks;
struct { unsigned char b1; unsigned char seq1[8]; unsigned char pad[66]; } m1;
struct { unsigned char b2; unsigned char seq2[8]; unsigned char pad[69]; } m2;
struct { unsigned long acc; unsigned char i; unsigned char pad[75]; } rs;
unsigned char isr_area[8];
const unsigned char table[16] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3};
unsigned int sum, tsum;
unsigned char carries, hits, walk, lows, mark, echo, echo_bad;
unsigned long big;

void interrupt isr(void)
{
  unsigned char *p;
  asm("bcf 0Bh,1");
  ticks = ticks + 1;
  p = &isr_area[rs.i & 7];
  *p = *p + ticks + table[ticks & 15];
  rs.i = rs.i + 3;
  rs.acc = (rs.acc << 1) + *p;
  if ((int)rs.acc < 0) rs.acc = rs.acc ^ 0x5555;
  asm("movlw 0A5h");
  asm("movwf btemp+1");
  asm("movlw 07h");
  asm("movwf 0Ah");
}

void main(void)
{
  unsigned char i, t, *q;
  asm("movlw 090h");
  asm("movwf 0Bh");
  for (i = 0; i < 250; i++) {
    mark = i ^ 0x33;
    asm("movf _mark,w");
    asm("movwf btemp+1");
    asm("movlw 02h");
    asm("movwf 0Ah");
    m1.b1 = m1.b1 + i;
    t = m1.b1 + m2.b2;
    if (t < m1.b1) carries = carries + 1;
    m2.b2 = t ^ 0x5A;
    q = &m2.seq2[i & 7];
    *q = *q + t;
    asm("movf 0Ah,w");
    asm("movwf _echo");
    if (echo != 2) echo_bad = echo_bad + 1;
    m1.seq1[i & 7] = m1.seq1[i & 7] - *q;
    sum = sum + table[i & 15] + m1.seq1[(i + 3) & 7] + table[(i + 5) & 15];
    tsum = tsum + table[(t >> 4) & 15] + table[t & 15];
    big = big + (unsigned long)sum * 7;
    if ((int)sum < (int)tsum) hits = hits + 1;
    walk = walk + (m2.b2 > 100);
    switch (t & 7) {
    case 1: walk = walk ^ 1; break;
    case 2: walk = walk + 2; break;
    case 3: case 5: walk = walk - 3; break;
    case 6: walk = walk ^ 0x40;
    case 7: walk = walk + 7; break;
    }
    if ((big & 0xFF) < 0x40) lows = lows + 1;
    asm("movf btemp+1,w");
    asm("movwf _echo");
    if (echo != mark) echo_bad = echo_bad + 1;
  }
  asm("clrf 0Bh");
  for (;;) ;
}
