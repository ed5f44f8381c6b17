/* A constant pointer in program memory, which the module names. */
long target;
long *const target_ptr = &target;
void set_it(void);
volatile long r1;
void main(void) {
  set_it();
  r1 = target;
  for (;;)
    ;
}
