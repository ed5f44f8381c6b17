/* A call among another call's arguments whose value is stored first returns, with every
   call its own arguments make, before any byte of the callee's parameters is stored:
   its frame may share their bytes, all but those of its result. A call that runs after
   some of them are stored (a later argument's, a helper that a value's work calls) may
   not. Every callee mixes each byte of its parameters and the inner ones fill frames of
   their own, so that a byte shared while it waits shows in the sums. The long values
   are cut to 32 bits, which the host's long exceeds. */
/* dump: sum:4 sum8:1 sum16:2 */
typedef unsigned long u32;
typedef unsigned short u16;
typedef unsigned char u8;

u8 seed = 3;
u32 sum;
u16 sum16;
u8 sum8;

static void take(u32 v) { sum = ((sum << 5) ^ (sum >> 27) ^ v) & 0xFFFFFFFFUL; }
static void take16(u16 v, u8 k) { sum16 = (u16)(sum16 * 31 + v + k); }

static u8 fill(u8 x)
{
    u8 b[6], i, s = 0;
    for (i = 0; i < 6; i++) b[i] = (u8)(x * 7 + i * seed);
    for (i = 0; i < 6; i++) s = (u8)(s * 3 + b[5 - i]);
    return s;
}

static u32 wide(u8 x)
{
    u8 b[4], i;
    u32 v = 0;
    for (i = 0; i < 4; i++) b[i] = (u8)(fill((u8)(x + i)) ^ i);
    for (i = 0; i < 4; i++) v = ((v << 4) ^ b[i] ^ (v >> 28)) & 0xFFFFFFFFUL;
    return v;
}

static u32 mix3(u32 a, u32 b, u32 c) { return (a * 3 + (b ^ 0x5A5A5A5AUL) - (c >> 3) + (c << 7)) & 0xFFFFFFFFUL; }

/* calls what the inner call calls too */
static u16 both(u16 a, u16 b) { return (u16)(fill((u8)a) * 5 + b + fill((u8)(b >> 8))); }
static u16 viafill(u8 x) { return (u16)(fill(x) + 1000 + x * 300); }

static u8 pair(u8 a, u8 b) { return (u8)(a * 5 + (b ^ 0x33)); }
static u8 one(u8 a) { return (u8)(fill(a) + a); }

/* the result's bytes and the second parameter's meet in one block */
static u32 shifted(u8 a, u32 b) { return ((b << 3) + a + (b >> 29)) & 0xFFFFFFFFUL; }

/* no calls of their own: their frames lie as low as what they wait on lets them */
static u32 add3(u32 a, u32 b, u32 c) { return ((a ^ (b >> 1)) + c) & 0xFFFFFFFFUL; }
static u32 add2(u16 a, u32 b) { return ((b << 1) ^ a) & 0xFFFFFFFFUL; }
/* each called at one place, so that nothing else lifts its frame */
static u32 addh(u32 a, u32 b, u32 c) { return ((a ^ (b >> 1)) + c) & 0xFFFFFFFFUL; }
static u32 addd(u32 a, u32 b, u32 c) { return ((a ^ (b >> 2)) + c) & 0xFFFFFFFFUL; }
static u32 add2b(u8 a, u32 b) { return ((b << 2) ^ a) & 0xFFFFFFFFUL; }
static u32 add2c(u16 a, u8 k, u32 b) { return ((b >> 1) ^ a ^ k) & 0xFFFFFFFFUL; }
/* a long parameter behind bytes of a structure, at many offsets from the result it takes */
struct s12 { u8 b[12]; };
struct s13 { u8 b[13]; };
struct s14 { u8 b[14]; };
struct s15 { u8 b[15]; };
struct s16 { u8 b[16]; };
struct s17 { u8 b[17]; };
struct s12 g12;
struct s13 g13;
struct s14 g14;
struct s15 g15;
struct s16 g16;
struct s17 g17;
static u32 after12(struct s12 s, u32 x) { return (x ^ s.b[0] ^ s.b[11]) & 0xFFFFFFFFUL; }
static u32 after13(struct s13 s, u32 x) { return (x ^ s.b[1] ^ s.b[12]) & 0xFFFFFFFFUL; }
static u32 after14(struct s14 s, u32 x) { return (x ^ s.b[2] ^ s.b[13]) & 0xFFFFFFFFUL; }
static u32 after15(struct s15 s, u32 x) { return (x ^ s.b[3] ^ s.b[14]) & 0xFFFFFFFFUL; }
static u32 after16(struct s16 s, u32 x) { return (x ^ s.b[4] ^ s.b[15]) & 0xFFFFFFFFUL; }
static u32 after17(struct s17 s, u32 x) { return (x ^ s.b[5] ^ s.b[16]) & 0xFFFFFFFFUL; }
static u32 spread4(u8 x) { return ((u32)x << 24 | (u32)(u8)(x ^ 0x5A) << 16 | (u16)(x << 4)) + x; }

u32 (*op)(u8) = wide;

void main(void)
{
    take(mix3(wide(1), seed, 77));
    take(mix3(seed, wide(2), 99));
    take(mix3(11, seed + 1, wide(3)));
    take(mix3(wide(fill(4)), seed, 5));
    take(mix3(wide(5), wide(6), wide(7)));
    take(mix3(seed, ((u32)seed * sum) & 0xFFFFFFFFUL, wide(8)));
    take(mix3(seed, (wide(9) * 3) & 0xFFFFFFFFUL, 4));
    take(mix3(seed, op(10), 1));
    take(shifted(seed, shifted(2, 0x12345678UL)));
    take(mix3(sum / seed, sum % 1000, wide(14)));
    take16(both(seed, viafill(12)), seed);
    take16(both(viafill(seed), viafill(15)), fill(16));
    take16(viafill(fill(17)), one(fill(seed)));
    take(add3(wide(20), (u32)seed * sum & 0xFFFFFFFFUL, 7));
    take(add3(spread4(21), sum / seed, sum % 7));
    take(add3(seed, spread4(22), sum));
    take(add3(sum, 9, spread4(23)));
    take(add3(spread4(24), 1, 2));
    take(add2(seed, spread4(25)));
    take(add2(seed, add2(seed, spread4(26))));
    take(add3(add2(7, spread4(27)), add3(spread4(28), 1, 2), spread4(29)));
    take(addh(wide(30), (u32)seed * sum & 0xFFFFFFFFUL, 7));
    take(addd(sum, wide(31), sum / 3));
    take(add2b(seed, spread4(32)));
    take(add2c(sum, seed, spread4(33)));
    g12.b[0] = g13.b[1] = g14.b[2] = g15.b[3] = g16.b[4] = g17.b[5] = seed;
    take(after12(g12, spread4(40)));
    take(after13(g13, spread4(41)));
    take(after14(g14, spread4(42)));
    take(after15(g15, spread4(43)));
    take(after16(g16, spread4(44)));
    take(after17(g17, spread4(45)));
    sum8 = pair(seed, fill(13));
    sum8 += one(fill(seed));
    for (;;) ;
}
