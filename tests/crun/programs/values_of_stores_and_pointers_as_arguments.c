/* Arguments that no code rule took as they stood: a pointer held in a wider place passed
   to a parameter that holds one byte's pointer (after a comma, the store into it made
   first), and a structure assignment as an argument, among other arguments that are
   held in temporaries first, the structure one that takes the copy of nine bytes, and a
   structure assigned to itself as an argument. */
/* dump: narrowed:4 copied:2 mcopy:1 after:2 wide:4 r18:4 */
unsigned char g_25 = 5, g_23[2] = {1, 2};
unsigned long narrowed;
int copied, after;
unsigned char mcopy;
struct S { int a; char b; };
struct S g = {1, 2};
int k = 4;

unsigned long take_byte_pointer(const unsigned char *p) { return *p + 1000UL; }

void narrowed_pointer(void)
{
    const unsigned char *l_24 = &g_25;
    const unsigned char **l_27 = &l_24;
    narrowed = take_byte_pointer((g_23[0], (*l_27) = l_24)) + 1;
}

int take_structure(int y, struct S s, int x) { return s.a * 100 + x + y * 10 + s.b; }
int next(int v) { return v + 1; }

void structure_argument(void)
{
    struct S m;
    copied = take_structure(next(k), (m = g), 3);
    mcopy = m.b;
    g.a = 7;
    after = take_structure(k, (m = g), next(k));
    after += m.a;
}

struct S0 { unsigned long f0; };
struct S1 { signed char f0; long f1; unsigned long f2; };
struct S1 g103 = {1, 0x1F8D9E2C, 4294967288U}, g303;
unsigned long g122 = 4294967290U;
signed char g53[4] = {0x45, 0x46, 0x47, 0x48};
unsigned char g219[4] = {254U, 253U, 252U, 251U};
unsigned long wide;
long g302;

signed char add8(signed char a, signed char b) { return a + b; }

struct S0 many(long p19, unsigned long p20, struct S1 p21, long p22, signed char p23)
{
    struct S0 s;
    s.f0 = p19 + p20 + p21.f1 + p21.f2 + p22 + p23 + p21.f0;
    return s;
}

void wide_structure_argument(void)
{
    struct S0 r = many(g122, add8((g302 = -1), 0x3E), (g303 = g103), g53[1], g219[2]);
    wide = r.f0;
}

struct S2 { unsigned f0; long f1; long f2; unsigned f3; };
struct S2 g26 = {0xF7D2, 0x68451F1E, 5, 0x1F0D};
unsigned long r18;
int p21 = 7, l245;

int mod(int a, int b) { return b ? a % b : a; }
unsigned long f18(long p19, struct S2 p20, int p21) { return p19 + p20.f1 + p20.f3 + p21; }

void structure_into_itself(void)
{
    r18 = f18(mod(p21, 4), (g26 = g26), (9U && l245));
}

void main(void)
{
    narrowed_pointer();
    structure_argument();
    wide_structure_argument();
    structure_into_itself();
    for (;;) ;
}
