/* Ends with #if 1 and #ifndef Y still open. */
int a;

#if 1
#ifdef X
#endif
#ifndef Y
int b;
