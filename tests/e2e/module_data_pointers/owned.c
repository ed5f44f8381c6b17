/* A module that only defines data and functions for the main module: nothing in it names
   the main module, so the main module's build sees no call from another module. */
long arr2[2] = {0x11111111L, 0x22334455L};
long *p = &arr2[1];
long get(long *q) { return *q + 1; }
long *give(void) { return &arr2[0]; }
