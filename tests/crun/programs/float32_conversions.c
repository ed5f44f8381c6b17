/* 32-bit floating values converted to and from every integer type. */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=40000000 */
/* dump: r_c:1 r_uc:1 r_i:2 r_ui:2 r_l:4 r_ul:4 f_c:4 f_uc:4 f_i:4 f_ui:4 f_l:4 f_ul:4 */
float a = 1.5f, b = -2.25f;
float f_c, f_uc, f_i, f_ui, f_l, f_ul;
signed char r_c;
unsigned char r_uc;
int r_i;
unsigned int r_ui;
long r_l;
unsigned long r_ul;
signed char c = -100;
unsigned char uc = 200;
int i = -30000;
unsigned int ui = 60000;
long l = -2000000001L;
unsigned long ul = 4000000003UL;

void conversions(void)
{
    r_c = (signed char)(b * 40.0f);
    r_uc = (unsigned char)(a * 100.0f);
    r_i = (int)(b * 10000.0f);
    r_ui = (unsigned int)(a * 40000.0f);
    r_l = (long)(b * 1000000.0f);
    r_ul = (unsigned long)(a * 2000000000.0f);
    f_c = c;
    f_uc = uc;
    f_i = i;
    f_ui = ui;
    f_l = l;
    f_ul = ul;
}

void main(void)
{
    conversions();
    for (;;) ;
}
