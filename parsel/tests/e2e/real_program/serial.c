/*
 * Handles serial text for the logger. Output busy-waits on the transmit flag before each byte, and
 * numbers are formatted right to left into a small buffer. Bytes arriving through rx_byte and
 * rx_ready are echoed into a line buffer, backspace drops one, and carriage return or newline
 * hands a non-empty line to run_line before a new prompt. parse_number and split_args take such
 * text apart.
 */
#include "board.h"

volatile u8 rx_byte;
volatile u8 rx_ready;
volatile unsigned char TXREG @ 0x19;
volatile unsigned char PIR1 @ 0x0C;
bit TXIF @ PIR1 ^ 4;

static char line[LINE_MAX + 1];
static u8 line_length;
static const char digits[] = "0123456789";

void serial_put(char c)
{
    while (!TXIF)
        continue;
    TXREG = (unsigned char)c;
}

void serial_puts(const char *s)
{
    while (*s)
        serial_put(*s++);
}

void serial_putnum(int n)
{
    char text[7];
    /* Digits fill the buffer from the end backwards; -1234 puts 4, 3, 2, 1 at indexes 5 to 2 and
       then '-' at 1. */
    u8 at = sizeof text - 1;
    unsigned magnitude = n < 0 ? (unsigned)-n : (unsigned)n;
    text[at] = 0;
    do {
        text[--at] = digits[magnitude % 10];
        magnitude /= 10;
    } while (magnitude && at > 1);
    if (n < 0)
        text[--at] = '-';
    serial_puts(&text[at]);
}

int parse_number(const char *text, int *out)
{
    int value = 0, negative = *text == '-';
    const char *p = text + negative;
    if (!*p)
        return 0;
    for (; *p; p++) {
        if (*p < '0' || *p > '9')
            return 0;
        value = value * 10 + (*p - '0');
    }
    *out = negative ? -value : value;
    return 1;
}

int split_args(char *s, char *argv[], int max)
{
    int argc = 0;
    while (*s && argc < max) {
        /* Spaces are overwritten with terminators so each argv entry ends where its word does; "a
           b" yields two arguments. */
        while (*s == ' ')
            *s++ = 0;
        if (!*s)
            break;
        argv[argc++] = s;
        while (*s && *s != ' ')
            s++;
    }
    return argc;
}

static void echo_prompt(void)
{
    serial_puts("\r\n> ");
}

void serial_poll(void)
{
    char c;
    if (!rx_ready)
        return;
    c = (char)rx_byte;
    rx_ready = 0;
    if (c == '\r' || c == '\n') {
        line[line_length] = 0;
        if (line_length)
            run_line(line);
        line_length = 0;
        echo_prompt();
    } else if (c == '\b' && line_length) {
        line_length--;
    } else if (line_length < LINE_MAX) {
        line[line_length++] = c;
        serial_put(c);
    }
}
