/* Declares struct point and a struct bits narrower than main.c's, both read by other_use. */
struct point { int x; int y; };
struct point origin;
struct bits { unsigned e:5; unsigned f:2; };
struct bits narrow;
int other_use(void) { return origin.x + narrow.f; }
