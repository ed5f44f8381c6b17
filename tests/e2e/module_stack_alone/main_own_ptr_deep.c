/* The module calls twice_run, which calls the module, whose call through its own
   pointer is a level more. */
int outer(int x);
int mrun(int x);
int r1, r2, r3;
int twice_run(int x) { return mrun(x) + 100; }
void main(void) {
  r1 = outer(4);
  for (;;)
    ;
}
