/* Pointers to data words, bytes and longs held in a constant table (read out of program
   memory), in members reached through a structure pointer (hp->wp), in a table of autos
   and in a table passed as a parameter: each read through and stored through. */
/* dump: w:2 x:1 l:4 wa:2 */
short wa = 300, wb = -7, w;
unsigned char a = 3, b = 4, x, i = 1;
long la = 99999, l;
short *const wct[2] = {&wa, &wb};
unsigned char *const bct[2] = {&a, &b};
struct H { unsigned char k; short *wp; long *lp; } h = {1, &wb, &la}, *hp = &h;
short get(short *const *t, unsigned char k) { return *t[k]; }
void main(void)
{
  short *loc[2];
  w = *wct[i] + *wct[0];
  x = *bct[i] + *bct[0];
  w += *hp->wp;
  *hp->wp = 5;
  l = *hp->lp;
  loc[0] = &wb; loc[1] = &wa;
  w += *loc[i] + *loc[0];
  *loc[i] += 1;
  w += get(wct, i);
  for (;;) ;
}
