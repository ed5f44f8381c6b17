/* The calls among other calls' arguments of frames_sharing_call_results at the widths
   that Q12A's RAM holds: their frames fit only where a call whose value is stored first
   shares the bytes of the callee's parameters. */
/* dump: sum:2 sum8:1 */
typedef unsigned short u16;
typedef unsigned char u8;

u8 seed = 3;
u16 sum;
u8 sum8;

static void take(u16 v) { sum = (u16)((sum << 3) ^ (sum >> 13) ^ v); }

static u8 fill(u8 x)
{
    u8 b[10], i, s = 0;
    for (i = 0; i < 10; i++) b[i] = (u8)(x * 7 + i * seed);
    for (i = 0; i < 10; i++) s = (u8)(s * 3 + b[9 - i]);
    return s;
}

static u16 wide(u8 x)
{
    u8 b[13], i;
    u16 v = 0;
    for (i = 0; i < 13; i++) b[i] = (u8)(fill((u8)(x + i)) ^ i);
    for (i = 0; i < 13; i++) v = (u16)((v << 4) ^ b[i] ^ (v >> 12));
    return v;
}

static u16 mix3(u16 a, u16 b, u16 c) { return (u16)(a * 3 + (b ^ 0x5A5A) - (c >> 3) + (c << 7)); }
static u16 both(u16 a, u16 b) { return (u16)(fill((u8)a) * 5 + b + fill((u8)(b >> 8))); }
static u16 viafill(u8 x) { return (u16)(fill(x) + 1000 + x * 300); }
static u8 pair(u8 a, u8 b) { return (u8)(a * 5 + (b ^ 0x33)); }

void main(void)
{
    take(mix3(wide(1), seed, 77));
    take(mix3(seed, wide(2), 99));
    take(mix3(11, seed + 1, wide(3)));
    take(mix3(wide(fill(4)), seed, 5));
    take(mix3(wide(5), wide(6), wide(7)));
    take(mix3(seed, (u16)(seed * sum), wide(8)));
    take(both(seed, viafill(12)));
    take(both(viafill(seed), viafill(15)));
    sum8 = pair(seed, fill(13));
    for (;;) ;
}
