/* Uses owned.c's data only through pointers that module holds or returns. */
extern long *p;
long get(long *q);
long *give(void);
long arr[2] = {0x01020304L, 0x0A0B0C0DL};
volatile long r1, r2, r3;
int main(void) {
  long *g;
  r1 = *p;
  *p = 7;
  r1 += *p;
  r2 = get(&arr[1]);
  g = give();
  r3 = *g;
  for (;;) ;
}
