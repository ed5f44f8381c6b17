/* Reads and stores through an address held in an integer variable and converted where
   it is used ("*(char *)n = v"): a global, an auto, a parameter and a volatile one, at a
   byte, a word and a long, plain and compound. Each reached the RAM of no object the
   code knew and was dropped (the stores) or read as zero (the reads). The host's
   addresses are wider than its int: the variables have its pointers' width there. */
/* dump: c:1 w:2 l:4 r:8 */
#ifdef __QELC__
typedef unsigned address;
#else
typedef unsigned long address;
#endif
unsigned char c = 9;
int w = 1000;
long l = 70000L;
unsigned char r[8];
address at_c, at_w, at_l;
volatile address at_v;

void store_byte(address a, unsigned char v) { *(unsigned char *)a = v; }

unsigned char read_byte(address a) { return *(unsigned char *)a; }

void main(void)
{
    address here = (address)&w;
    at_c = (address)&c;
    at_w = (address)&w;
    at_l = (address)&l;
    at_v = (address)&c;
    r[0] = *(unsigned char *)at_c;
    *(unsigned char *)at_c = 5;
    r[1] = c;
    *(int *)at_w += 24;
    r[2] = (unsigned char)(*(int *)here >> 2);
    *(int *)here = -3;
    *(long *)at_l -= 70001L;
    r[3] = (unsigned char)*(long *)at_l;
    *(volatile unsigned char *)at_v += 1;
    r[4] = read_byte(at_v);
    store_byte(at_c, 44);
    r[5] = *(unsigned char *)(at_c + 0);
    r[6] = *((unsigned char *)at_w + 1);
    *((unsigned char *)at_l + 3) = 0x12;
    r[7] = read_byte(at_w) + read_byte(here);
    for (;;) ;
}
