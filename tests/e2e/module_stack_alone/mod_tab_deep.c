/* Calls back into the main module. */
int pick(int i);
int mod_pick(int i) { return pick(i) * 3; }
