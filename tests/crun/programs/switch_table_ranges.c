/* The range tests in front of jump tables, each table driven over all 256 values of its
   byte: only negative values, negative values up to -1, ranges around 0 that the sign
   splits, a positive range below 128, the range 0 to 127, a range up to 127 from above
   0, an unsigned range across 128, one that starts at 128, one that ends at 255 and one
   from 0 to 255. Two tables in a function number their labels apart. */
/* dump: n0:2 n1:2 m0:2 m1:2 p0:2 p1:2 p2:2 u0:2 u1:2 u2:2 u3:2 miss:2 */
unsigned int n0, n1, m0, m1, p0, p1, p2, u0, u1, u2, u3, miss;

void negatives(signed char x)
{
#pragma switch direct
  switch (x) {
  case -100: n0 += 1; break;
  case -99: n0 += 3; break;
  case -97: n0 += 5; break;
  case -95: n0 += 7; break;
  default: miss += 1;
  }
#pragma switch direct
  switch (x) {
  case -128: n1 += 1; break;
  case -5: n1 += 3; break;
  case -3: n1 += 5; break;
  case -2: n1 += 7; break;
  case -1: n1 += 11; break;
  default: miss += 2;
  }
}

void mixed(signed char x)
{
#pragma switch direct
  switch (x) {
  case -7: m0 += 1; break;
  case -6: m0 += 3; break;
  case 0: m0 += 5; break;
  case 9: m0 += 7; break;
  case 10: m0 += 11; break;
  default: miss += 10;
  }
#pragma switch direct
  switch (x) {
  case -1: m1 += 1; break;
  case 0: m1 += 3; break;
  case 1: m1 += 5; break;
  case 120: m1 += 7; break;
  default: miss += 11;
  }
}

void positives(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 5: p0 += 1; break;
  case 6: p0 += 3; break;
  case 9: p0 += 5; break;
  default: miss += 3;
  }
#pragma switch direct
  switch (x) {
  case 0: p1 += 1; break;
  case 64: p1 += 3; break;
  case 126: p1 += 5; break;
  case 127: p1 += 7; break;
  default: miss += 4;
  }
}

void upto127(signed char x)
{
#pragma switch direct
  switch (x) {
  case 120: p2 += 1; break;
  case 124: p2 += 3; break;
  case 127: p2 += 5; break;
  default: miss += 5;
  }
}

void unsigned_ranges(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 125: u0 += 1; break;
  case 127: u0 += 3; break;
  case 128: u0 += 5; break;
  case 131: u0 += 7; break;
  default: miss += 6;
  }
#pragma switch direct
  switch (x) {
  case 128: u1 += 1; break;
  case 129: u1 += 3; break;
  case 140: u1 += 5; break;
  default: miss += 7;
  }
#pragma switch direct
  switch (x) {
  case 130: u2 += 1; break;
  case 200: u2 += 3; break;
  case 255: u2 += 5; break;
  default: miss += 8;
  }
#pragma switch direct
  switch (x) {
  case 0: u3 += 1; break;
  case 1: u3 += 3; break;
  case 130: u3 += 5; break;
  case 255: u3 += 7; break;
  default: miss += 9;
  }
}

void main(void)
{
  unsigned char v = 0;
  do {
    negatives((signed char)v);
    mixed((signed char)v);
    positives(v);
    upto127((signed char)v);
    unsigned_ranges(v);
    v++;
  } while (v != 0);
  for (;;) ;
}
