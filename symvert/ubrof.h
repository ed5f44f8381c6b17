// UBROF object files: recognised and dumped record by record, with the CRC of each stretch
// between check records verified. Reading one into the model and writing one do nothing
// and report success.
#pragma once
#include <cstdint>
#include <cstdio>

bool ubrof_probe(FILE *in);
bool ubrof_read(FILE *in, const char *name);
bool ubrof_write(FILE *out, const char *name);
bool ubrof_dump(FILE *in);

// CRC-16 with the polynomial 0x8005, the register shifted left, each byte's bits fed in
// least significant first.
uint16_t ubrof_crc_byte(uint16_t crc, uint8_t byte);
