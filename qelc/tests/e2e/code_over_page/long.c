/* main's code passes a page of program memory (643 words on QEL12's 512-word pages) */
volatile unsigned char v;
#define S1 v = 1; v = 2; v = 3; v = 4;
#define S2 S1 S1 S1 S1
#define S3 S2 S2 S2 S2

void main(void)
{
    S3 S3 S3 S3 S3
    for (;;) ;
}
