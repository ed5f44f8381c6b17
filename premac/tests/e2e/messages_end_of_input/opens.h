/* Leaves its #if 1 without an #endif at end of file. */
int e;
#if 1
