/* More shapes of autos larger than a bank in linear memory: a two-dimensional array at
   computed rows and columns, an array of structures, an array of pointers, an auto with
   an initial value, the library's memset and memcpy on one, and a large auto of main. */
/* dump: r_grid:2 r_recs:4 r_ptrs:2 r_init:2 r_lib:2 r_main:2 */
#include <string.h>
#ifdef __QELC__
typedef long i32;
#else
typedef int i32;
#endif
struct rec { unsigned char tag; short v; i32 w; };
volatile unsigned char k = 3;
unsigned char src[20] = { 5, 4, 3, 2, 1 };
unsigned short r_grid, r_ptrs, r_init, r_lib, r_main;
i32 r_recs;

static unsigned short grid(void)
{
  short g[9][10];
  unsigned char r, c;
  unsigned short s = 0;
  for (r = 0; r < 9; r++)
    for (c = 0; c < 10; c++) g[r][c] = (short)(r * 100 - c);
  g[k][k + 1] = 7;
  for (r = 0; r < 9; r += 2)
    for (c = k; c < 10; c++) s += (unsigned short)g[r][c] ^ (unsigned short)g[8 - r][9 - c];
  return s + (unsigned short)g[k][k + 1];
}

static i32 records(void)
{
  struct rec recs[13];
  unsigned char i;
  i32 s = 0;
  for (i = 0; i < 13; i++) {
    recs[i].tag = i + 'a';
    recs[i].v = (short)(i * -300);
    recs[i].w = (i32)i << 18;
  }
  recs[k] = recs[k + 5];
  for (i = 0; i < 13; i++) s += recs[i].tag + recs[i].v + (recs[i].w >> 4);
  return s;
}

static unsigned char cells[45];

static unsigned short pointers(void)
{
  unsigned char *p[45];
  unsigned char i;
  unsigned short s = 0;
  for (i = 0; i < 45; i++) {
    cells[i] = i * 5;
    p[i] = &cells[44 - i];
  }
  *p[k] = 200;
  for (i = 0; i < 45; i += k) s += *p[i] * (i + 1);
  return s;
}

static unsigned short initialised(void)
{
  unsigned char t[96] = { 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 10, 20, 30, 40, 50, 60 };
  unsigned char i;
  unsigned short s = 0;
  t[95] = k;
  for (i = 0; i < 96; i++) s += t[i] * (i + 1);
  return s;
}

static unsigned short library(void)
{
  unsigned char buf[160];
  unsigned char i;
  unsigned short s = 0;
  memset(buf, 0x11, sizeof buf);
  memcpy(buf + 130, src, sizeof src);
  buf[k] = 0;
  for (i = 0; i < sizeof buf; i++) s += buf[i] ^ i;
  return s;
}

void main(void)
{
  unsigned char mine[140];
  unsigned char i;
  for (i = 0; i < sizeof mine; i++) mine[i] = 255 - i;
  r_grid = grid();
  r_recs = records();
  r_ptrs = pointers();
  r_init = initialised();
  r_lib = library();
  for (i = 0; i < sizeof mine; i++) r_main += mine[i] + i;
  for (;;) ;
}
