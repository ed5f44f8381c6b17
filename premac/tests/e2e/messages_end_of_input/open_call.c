#define f(a, b) a
int c = f(1,
  (2
