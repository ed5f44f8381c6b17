/* Switches on 2- and 4-byte values, signed and unsigned: cases that share a high byte
   (or upper half), cases alone in theirs, the extremes, fall-through; each switch is
   driven over values around every case and across the byte borders. */
/* dump: h16:2 hu16:2 h32:2 hu32:2 d16:1 d32:1 */
unsigned short h16, hu16, h32, hu32;
unsigned char d16, d32;
short vi; unsigned short vu; long vl; unsigned long vul;
unsigned char k;

void s16(short v)
{
  switch (v) {
  case -32768: h16 += 1; break;
  case -1: h16 += 2; break;
  case 0: h16 += 3; break;
  case 255: h16 += 5; break;
  case 256: h16 += 7;
  case 300: h16 += 11; break;
  case 1000: h16 += 13; break;
  case 32767: h16 += 17; break;
  default: d16++;
  }
}

void u16(unsigned short v)
{
  switch (v) {
  case 1: hu16 += 1; break;
  case 0x1201: hu16 += 2; break;
  case 0x1202: hu16 += 3; break;
  case 0x8000: hu16 += 5; break;
  case 0xFFFF: hu16 += 7; break;
  default: hu16 += 100;
  }
}

void s32(long v)
{
  switch (v) {
  case -100000L: h32 += 1; break;
  case -1: h32 += 2; break;
  case 3: h32 += 3; break;
  case 65539L: h32 += 5; break;
  case 70000L: h32 += 7; break;
  case 0x7FFFFFFFL: h32 += 11; break;
  default: d32++;
  }
}

void u32(unsigned long v)
{
  switch (v) {
  case 0: hu32 += 1; break;
  case 0x10000UL: hu32 += 2; break;
  case 0x10001UL: hu32 += 3; break;
  case 0xFFFF0001UL: hu32 += 5; break;
  case 0xFFFFFFFFUL: hu32 += 7; break;
  default: hu32 += 100;
  }
}

short probes16[] = {-32768, -32767, -1, 0, 1, 254, 255, 256, 257, 300, 301, 1000, 1256, 744, 32767, -256, 511, 44};
long probes32[] = {-100000L, -100001L, -1, 0, 3, 65539L, 65538L, 3 + 131072L, 70000L, 70000L - 65536, 0x7FFFFFFFL, -65533L};
unsigned long uprobes32[] = {0, 1, 0x10000UL, 0x10001UL, 0x20001UL, 0xFFFF0001UL, 0xFFFE0001UL, 0xFFFFFFFFUL, 0xFFFF};

void main(void)
{
  for (k = 0; k < sizeof probes16 / sizeof probes16[0]; k++) {
    vi = probes16[k];
    s16(vi);
    vu = (unsigned short)vi;
    u16(vu);
    u16((unsigned short)(vu + 0x1201));
  }
  for (k = 0; k < sizeof probes32 / sizeof probes32[0]; k++) {
    vl = probes32[k];
    s32(vl);
  }
  for (k = 0; k < sizeof uprobes32 / sizeof uprobes32[0]; k++) {
    vul = uprobes32[k];
    u32(vul);
  }
  for (;;) ;
}
