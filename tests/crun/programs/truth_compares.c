/* Truth values compared with each other, pointer temporaries of the conditional operator. */
/* dump: n:1 m:1 k:1 */
char buf[8] = "-12";
const char *p;
unsigned char n, m, k;
void main(void) { p = buf[0] == '-' ? buf + 1 : buf; k = *p; n = (buf[0] == '-') != (n < 3); m = (buf[1] == '1') == (k > 3); for(;;); }
