/*
 * Provides the check counter, a 32-bit FNV-1a text hash, character tests, a decimal parser and an
 * insertion sort for the test program. check_result prints each check and counts failures in a
 * file-level counter that checks_failed reads back.
 */
#include "util.h"

static int failed_checks;

int check_result(const char *text, long value, int line)
{
    printf("check %-40s line %3d: %s\n", text, line, value ? "ok" : "FAILED");
    if (!value)
        failed_checks++;
    return value != 0;
}

int checks_failed(void) { return failed_checks; }

/* FNV-1a over the bytes of the text. */
unsigned long hash_text(const char *text)
{
    /* These are the FNV offset basis and prime; the mask keeps 32 bits where unsigned long is
       wider, so hashes agree across platforms. */
    unsigned long h = 2166136261UL;
    while (*text) {
        h ^= (unsigned char)*text++;
        h = (h * 16777619UL) & 0xFFFFFFFFUL;
    }
    return h;
}

int is_space(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
int is_digit(int c) { return c >= '0' && c <= '9'; }
int is_alpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

long parse_long(const char **text)
{
    const char *p = *text;
    long sign = 1, value = 0;
    /* Accepts an optional leading minus, then decimal digits. Parsing stops at the first non-digit
       and stores that position back, so "-12x" gives -12 and leaves text at x; no digits give 0. */
    if (*p == '-') {
        sign = -1;
        p++;
    }
    while (is_digit(*p))
        value = value * 10 + (*p++ - '0');
    *text = p;
    return sign * value;
}

void sort_longs(long *values, int count)
{
    int i, j;
    /* Insertion sort: each value moves left past larger ones, so equal values keep their order. */
    for (i = 1; i < count; i++)
        for (j = i; j > 0 && values[j - 1] > values[j]; j--)
            SWAP(long, values[j - 1], values[j]);
}
