/* big, which only this module calls, takes twelve bytes of the shared argument area. */
long big(long a, long b, long c) { return a ^ b ^ c; }
int small(int x) { return (int)big(x, 2, 3); }
