/* No calls: the QEL12 parts link it too. */
unsigned char count;
int total;
static long big;
struct pair { int first; char second; } p;
int table[4];
void main(void)
{
    int k;
    for (k = 0; k < 4; k++) {
        table[2] = k;
        total += k;
    }
    count++;
    big = total;
    p.first = total;
}
