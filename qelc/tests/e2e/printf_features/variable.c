/*
 * printf whose format comes from a variable rather than a literal.
 */
#include <stdio.h>
volatile unsigned char con;
void putch(char c) { con = c; }
const char *format;
void main(void)
{
    format = "%s";
    printf(format, "text");
    for (;;) ;
}
