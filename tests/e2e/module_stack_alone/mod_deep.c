/* Calls back into the main module. */
int scaled(int x);
int via_module(int x) { return scaled(x) - 1; }
