/* A pointer parameter dereferenced twice (**pp): bytes and words read, written and
   updated through a pointer to a pointer, which also moves the pointer it reaches. */
/* dump: r:3 s:4 x:1 y:1 w:2 q:1 */
unsigned char x = 3, y = 9, *px, *py;
unsigned char arr[3] = {20, 30, 40};
int w = 1000, *pw;
unsigned char r[3], q; short s[2];
unsigned char get(unsigned char **pp) { return **pp; }
int getw(int **pp) { return **pp; }
void put(unsigned char **pp, unsigned char v) { **pp = v; }
void add(int **pp, int v) { **pp += v; }
unsigned char next(unsigned char **pp) { unsigned char v = **pp; *pp = *pp + 1; return v; }
unsigned char at(unsigned char **pp, unsigned char i) { return (*pp)[i]; }
void main(void)
{
    unsigned char *walk = arr;
    pw = &w;
    px = &x;
    py = &y;
    r[0] = get(&px) + get(&py);
    s[0] = getw(&pw);
    put(&px, 77);
    put(&py, get(&px) + 1);
    add(&pw, 234);
    s[1] = *pw;
    r[1] = next(&walk);
    r[1] += next(&walk);
    r[2] = at(&walk, 0) + at(&px, 0);
    q = *walk;
    for (;;) ;
}
