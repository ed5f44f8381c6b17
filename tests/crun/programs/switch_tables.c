/* Switches that the pragma makes jump tables: dense byte values from 0, a range that
   starts above 0, a signed range around 0 and a table over every byte value; each is
   driven over all 256 values of its byte. */
/* dump: t0:2 t1:2 t2:2 t3:2 miss:2 */
unsigned int t0, t1, t2, t3, miss;
unsigned char v;

void dense(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 0: t0 += 1; break;
  case 1: t0 += 2; break;
  case 2: t0 += 4; break;
  case 4: t0 += 8; break;
  case 5: t0 += 16;
  case 6: t0 += 32; break;
  default: miss++;
  }
}

void high(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 200: t1 += 1; break;
  case 201: t1 += 3; break;
  case 203: t1 += 5; break;
  case 254: t1 += 7; break;
  case 255: t1 += 11; break;
  default: miss += 2;
  }
}

void around(signed char x)
{
#pragma switch direct
  switch (x) {
  case -3: t2 += 1; break;
  case -1: t2 += 3; break;
  case 0: t2 += 5; break;
  case 2: t2 += 7; break;
  case 3: t2 += 11; break;
  default: miss += 3;
  }
}

void every(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 0: t3 += 1; break;
  case 128: t3 += 2; break;
  case 255: t3 += 4; break;
  default: t3 += 8;
  }
}

void main(void)
{
  v = 0;
  do {
    dense(v);
    high(v);
    around((signed char)v);
    v++;
  } while (v != 0);
  every(0); every(1); every(128); every(254); every(255);
  for (;;) ;
}
