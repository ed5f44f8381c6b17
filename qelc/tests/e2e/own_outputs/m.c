/* main stores one into a global int and returns, with no loop. */
int x;
void main(void) { x = 1; }
