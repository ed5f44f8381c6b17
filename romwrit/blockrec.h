// The block-record format (-UB), binary: records of a letter and fields, checked by a
// running CRC-16 (polynomial 0x8005, the register shifted left, the bits of each byte
// taken least significant first, starting from 0) that is written in two places only.
//
//   on the IDENT record: "M" {day, month, years since 1900}, then "?" and the CRC of those
//     bytes; the CRC starts again and a header record follows {1, 4, byte order, 16, day,
//     month, year, name length, name} with the output's name without its extension;
//   per symbol of a SYM record: "L" {class, section kind, value, name length, name, 0 0 0};
//   per data record: "Q" {1, address} and "9" {count, up to 255 bytes};
//   at the end: "=" {0, 0, start address}, the CRC of everything since the header
//     record, and one byte 0xFF.
// 16- and 32-bit fields follow the byte-order maps of the object (reversed by -V).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "image.h"
#include "objformat.h"

uint16_t crc16_update(uint16_t crc, uint8_t byte);

// The parts written while the object is read.
void begin_block_records(FILE *out, const std::string &output_name);
void block_symbol(FILE *out, const obj_sym_entry &symbol);
// The data records and the end.
void finish_block_records(FILE *out, page_image &image, uint32_t start);
