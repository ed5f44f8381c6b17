/* The other file of declarations_across_files.c. */
int h();

int seven(void) { return 7; }
int scaled(int a, long b) { return a * 100 + (int)(b / 1000); }
int call_back(void) { return h(5, 9); }
