/* printf with pointers into RAM: strings in arrays, the count of %n, sprintf into a
   buffer (floating conversions too) and the values that printf and sprintf return. The
   library's string functions that return a count are used on the way. On Q14A the pointers
   that printf takes from its arguments reach RAM and program memory alike. */
/* chips: Q14A Q14EA */
#include <stdio.h>
#include <string.h>

volatile unsigned char con;
void putch(char c) { con = c; }

const char rom[] = "in rom";
char ram[12];
char buf[40];
int n, r;

void main(void)
{
    unsigned char i;

    for (i = 0; i != 6; i++)
        ram[i] = (char)('a' + i);
    ram[6] = 0;
    printf("[%s] [%s] [%-8s] [%.2s]\n", ram, rom, ram, ram);
    r = printf("count%n me\n", &n);
    printf("[%d] [%d]\n", n, r);
    r = sprintf(buf, "<%s|%5d|%-4x|%c>", rom, -12, 0xab, 'q');
    printf("%s %d %u\n", buf, r, strlen(buf));
    r = sprintf(buf, "%s", "");
    printf("[%s] %d %u\n", buf, r, strlen(buf));
    printf("%d %d %d\n", strcmp(ram, "abcdef") == 0, strcmp(ram, "abd") < 0, strncmp(ram, "abcx", 3) == 0);
    /* floating conversions into the buffer (values the 24-bit format holds exactly) */
    r = sprintf(buf, "%.3e|%g|%8.2f", 1234.5f, 0.0009765625f, -2.75f);
    printf("%s %d\n", buf, r);
    for (;;) ;
}
