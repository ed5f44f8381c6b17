/* twice_run calls the module, whose call through its own pointer is a level more. */
int mrun(int x);
int r1, r2, r3;
int twice_run(int x) { return mrun(x) + 100; }
void main(void) {
  r1 = twice_run(4);
  r2 = mrun(1);
  for (;;)
    ;
}
