/* The few C library functions that the program uses, declared here so that the whole
   program, headers included, goes through the preprocessor under test. */
#ifndef HOST_H
#define HOST_H

typedef unsigned long size_t;

int printf(const char *format, ...);
int putchar(int c);
void *malloc(size_t size);
void free(void *block);
void *memset(void *block, int value, size_t size);
size_t strlen(const char *text);
int strcmp(const char *a, const char *b);
void exit(int status);

#define NULL ((void *)0)

#endif /* HOST_H */
