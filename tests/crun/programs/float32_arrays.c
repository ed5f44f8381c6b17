/* 32-bit floating values in arrays (a computed index), through pointers and in structure
   members. */
/* qelc: --float=32 --double=32 */
/* sim: --cycles=20000000 */
/* dump: s:4 t:16 m:4 w:4 */
float t[4] = {1.5f, 2.0f, -3.0f, 0.25f};
float s, m, w;
float *p;
unsigned char k;
struct pt { float x, y; } q = {1.0f, 2.0f};

float sum(const float *a, unsigned char n)
{
    float r = 0.0f;
    unsigned char i;
    for (i = 0; i < n; i++)
        r += a[i];
    return r;
}

void main(void)
{
    for (k = 0; k < 4; k++)
        s += t[k];
    p = &t[1];
    *p = s;
    q.x = *p * q.y;
    m = q.x - q.y;
    t[3] = m;
    w = sum(t, 4);
    for (;;) ;
}
