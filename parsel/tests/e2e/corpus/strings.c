/* String handling without a library: length, copy, compare, search, number conversion,
   a tokenizer and in-place editing. */
#include "common.h"

/* Implements NUL-terminated string routines that work in caller buffers: length, bounded copy,
   unsigned comparison, substring search, case change, reversal, trimming, 16-bit number conversion
   in both directions and splitting at a separator. Several edit in place and return pointers into
   the same buffer, so trim and split leave their results inside line_buffer. main trims a line,
   splits it at commas and parses the second field. It converts that number back to text and
   returns 0 when the text equals "120". */
uint16_t str_len(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return (uint16_t)(p - s);
}

char *str_copy(char *dst, const char *src, uint16_t size)
{
    char *d = dst;
    /* size counts the terminator, so at most size - 1 characters are copied and the result is
       always terminated: "hello" with size 4 gives "hel". */
    if (size == 0)
        return dst;
    while (--size && (*d = *src++) != '\0')
        d++;
    *d = '\0';
    return dst;
}

int8_t str_compare(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    /* Compares as unsigned char, so bytes above 127 sort after ASCII; the result is only -1, 0 or
       1. */
    if ((uint8_t)*a == (uint8_t)*b)
        return 0;
    return (uint8_t)*a < (uint8_t)*b ? -1 : 1;
}

const char *str_find(const char *haystack, const char *needle)
{
    uint16_t i, n = str_len(needle);
    /* An empty needle matches at the start. */
    if (!n)
        return haystack;
    for (; *haystack; haystack++) {
        /* The haystack's terminator never equals a needle character, so matching stops there and
           reads stay inside the haystack. */
        for (i = 0; i < n && haystack[i] == needle[i]; i++)
            ;
        if (i == n)
            return haystack;
    }
    return NULL;
}

static char to_upper(char c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

void str_upper(char *s)
{
    for (; *s; ++s)
        *s = to_upper(*s);
}

void str_reverse(char *s)
{
    char *end = s + str_len(s);
    /* Swaps from both ends inward; an empty or one-character string is left unchanged. */
    while (s < --end) {
        char t = *s;
        *s++ = *end;
        *end = t;
    }
}

char *trim(char *s)
{
    char *end;
    /* Leading trimming strips spaces and tabs; trailing trimming also strips newlines and writes
       NULs over them. */
    while (*s == ' ' || *s == '\t')
        s++;
    end = s + str_len(s);
    while (end > s && (end[-1] == ' ' || end[-1] == '\t' || end[-1] == '\n'))
        *--end = '\0';
    return s;
}

/* Unsigned number in any base from 2 to 16. */
char *utoa(uint16_t value, char *buffer, uint8_t base)
{
    static const char digits[] = "0123456789ABCDEF";
    char *p = buffer;
    /* A base outside 2..16 gives an empty string. */
    if (base < 2 || base > 16) {
        *p = '\0';
        return buffer;
    }
    /* Digits come out least significant first and are reversed at the end, so 120 in base 10 is
       written "021" and becomes "120"; base 2 needs up to 17 bytes. */
    do {
        *p++ = digits[value % base];
        value /= base;
    } while (value);
    *p = '\0';
    str_reverse(buffer);
    return buffer;
}

int16_t atoi16(const char *s, bool_t *ok)
{
    int16_t value = 0;
    bool_t negative = FALSE;
    *ok = FALSE;
    /* At most one sign is taken and at least one digit must follow, otherwise 0 is returned; ok
       becomes TRUE only when the digits reach the end of the string. */
    if (*s == '-' || *s == '+')
        negative = *s++ == '-';
    if (*s < '0' || *s > '9')
        return 0;
    while (*s >= '0' && *s <= '9') {
        int16_t digit = *s++ - '0';
        /* Checks before multiplying that value * 10 + digit stays within 32767; on overflow the
           limit for the sign is returned with ok left FALSE. */
        if (value > (32767 - digit) / 10)
            return negative ? -32767 - 1 : 32767;
        value = value * 10 + digit;
    }
    *ok = *s == '\0';
    return negative ? -value : value;
}

/* Splits a line at separators, writing NULs into it; returns the number of fields. */
uint8_t split(char *line, char separator, char **fields, uint8_t max_fields)
{
    uint8_t count = 0;
    char *start = line;
    if (!max_fields)
        return 0;
    for (;;) {
        /* Each separator is overwritten with NUL and ends a field, so adjacent separators give
           empty fields: "a,,b" gives "a", "" and "b". */
        if (*line == separator || *line == '\0') {
            char end = *line;
            *line = '\0';
            fields[count++] = start;
            /* Once max_fields are stored the split stops, and any text after that separator is not
               returned. */
            if (end == '\0' || count == max_fields)
                break;
            start = line + 1;
        }
        line++;
    }
    return count;
}

/* Trimming gives "set speed, 120 ,fast", which splits into three fields. */
char line_buffer[40] = "  set speed, 120 ,fast  ";
char number_text[8];

int main(void)
{
    char *fields[4];
    bool_t ok;
    char *line = trim(line_buffer);
    uint8_t n = split(line, ',', fields, ARRAY_SIZE(fields));
    int16_t speed = atoi16(trim(fields[1]), &ok);
    str_upper(fields[0]);
    utoa((uint16_t)speed, number_text, 10);
    if (str_find(fields[0], "SPEED") && ok && n == 3)
        return str_compare(number_text, "120");
    return -1;
}
