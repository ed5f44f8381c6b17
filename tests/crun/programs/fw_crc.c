/* CRC-8 (polynomial 0x07) and CRC-16 (CCITT, 0x1021) of a message, computed bit by bit
   and through tables in program memory built from the same polynomials. */
/* dump: crc8_bits:1 crc8_table:1 crc16_bits:2 crc16_table:2 crc16_empty:2 */
const unsigned char crc8_tab[16] = {
  0x00, 0x07, 0x0E, 0x09, 0x1C, 0x1B, 0x12, 0x15,
  0x38, 0x3F, 0x36, 0x31, 0x24, 0x23, 0x2A, 0x2D };
const unsigned int crc16_tab[16] = {
  0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50A5, 0x60C6, 0x70E7,
  0x8108, 0x9129, 0xA14A, 0xB16B, 0xC18C, 0xD1AD, 0xE1CE, 0xF1EF };
const unsigned char message[] = "123456789";
unsigned char crc8_bits, crc8_table;
unsigned int crc16_bits, crc16_table, crc16_empty;

unsigned char crc8_slow(const unsigned char *p, unsigned char n)
{
  unsigned char crc = 0, i;
  while (n--) {
    crc ^= *p++;
    for (i = 0; i < 8; i++)
      crc = (crc & 0x80) ? (unsigned char)(crc << 1) ^ 0x07 : (unsigned char)(crc << 1);
  }
  return crc;
}

unsigned char crc8_fast(const unsigned char *p, unsigned char n)
{
  unsigned char crc = 0;
  while (n--) {
    crc ^= *p++;
    /* Each of the two steps shifts out the top nibble and folds in the table entry for it, so one
       pass handles the whole byte, as eight single-bit steps of crc8_slow do. */
    crc = (unsigned char)(crc << 4) ^ crc8_tab[crc >> 4];
    crc = (unsigned char)(crc << 4) ^ crc8_tab[crc >> 4];
  }
  return crc;
}

unsigned int crc16_slow(const unsigned char *p, unsigned char n)
{
  /* The start value is 0xFFFF, not 0, so a zero-length message returns 0xFFFF, as crc16_empty
     records. */
  unsigned int crc = 0xFFFF;
  unsigned char i;
  while (n--) {
    /* The byte enters the top eight bits because the loop tests bit 15. */
    crc ^= (unsigned int)*p++ << 8;
    for (i = 0; i < 8; i++)
      if (crc & 0x8000)
        crc = (crc << 1) ^ 0x1021;
      else
        crc <<= 1;
  }
  return crc;
}

unsigned int crc16_fast(const unsigned char *p, unsigned char n)
{
  unsigned int crc = 0xFFFF;
  while (n--) {
    /* The index combines the CRC's top nibble with the byte's high nibble. The next line does the
       same with the low nibble, and p advances only after both. */
    crc = (crc << 4) ^ crc16_tab[(crc >> 12 & 0x0F) ^ (*p >> 4)];
    crc = (crc << 4) ^ crc16_tab[(crc >> 12 & 0x0F) ^ (*p & 0x0F)];
    p++;
  }
  return crc;
}

void main(void)
{
  crc8_bits = crc8_slow(message, 9);
  crc8_table = crc8_fast(message, 9);
  crc16_bits = crc16_slow(message, 9);
  crc16_table = crc16_fast(message, 9);
  /* A count of 0 skips the loop and never reads message. */
  crc16_empty = crc16_fast(message, 0);
  for (;;) ;
}
