/* A third module whose one function adds one, so main's bump(19) gives 20. */
int bump(int v) { return v + 1; }
