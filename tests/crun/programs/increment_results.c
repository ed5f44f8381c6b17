/* The values of x++, x--, ++x and --x returned and stored, for globals, parameters
   (whose area holds the result as well), an auto, an element and a pointer target,
   volatile or not. */
/* dump: g1:1 g2:2 e1:3 r1:1 r2:2 r3:1 r4:1 r5:2 r6:4 g4:4 r7:2 vb:2 r8:1 */
unsigned char g1 = 255;
unsigned short g2 = 0;
long g4 = -1;
unsigned char e1[3] = {0, 255, 7};
unsigned char r1, r3, r4;
unsigned short r2, r5;
long r6;
unsigned short r7;
unsigned char next(void) { return g1++; }
unsigned short back(void) { return --g2; }
long wide(void) { return g4++; }
unsigned char param(unsigned char a) { return a--; }
volatile unsigned char vb[2] = {0, 200};
unsigned char r8;
unsigned char vpost(volatile unsigned char *p) { return (*p)--; }
unsigned short wparam(unsigned short a) { return a++; }
unsigned char element(unsigned char i) { return e1[i]++; }
unsigned char target(unsigned char *p) { return --*p; }
void main(void) {
  unsigned char k = 9;
  r1 = next() + next();
  r2 = back();
  r3 = param(0) + element(1);
  r4 = target(&e1[0]) + k++;
  r4 += k;
  r5 = e1[2]-- + back();
  r6 = wide() + wide();
  r7 = wparam(0xFFFF) + wparam(0x1234);
  r8 = vpost(&vb[0]);
  r8 += ++vb[k - 9];
  for (;;) ;
}
