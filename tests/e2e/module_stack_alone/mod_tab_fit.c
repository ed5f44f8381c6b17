/* Calls nothing of the main module. */
int mod_pick(int i) { return i * 3; }
