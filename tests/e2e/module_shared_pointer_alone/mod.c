/* Stores through the main module's constant pointer. */
extern long *const target_ptr;
void set_it(void) { *target_ptr = 0x12345678; }
