// The chip database: the text file qelc.ini, one [section] per chip with KEY=VALUE lines,
// key lines before the first section being defaults for every chip. A lookup finds the
// section of one chip (an exact name, else the single section whose name ends with the
// name) and gives its chip_record; an enumeration calls back for every section in file
// order. The driver builds everything chip-dependent from the record; the assembler takes
// the architecture, ROM size and bank count from it.
#pragma once
#include <cstdint>
#include <string>

#include "hash.h"

enum chip_arch : int32_t { ARCH_UNKNOWN = 0, ARCH_QEL12 = 1, ARCH_QEL14 = 2, ARCH_QEL14E = 3 };

// FLASHTYPE codes.
enum : uint8_t {
  FLASH_TYPE_READ = 0,
  FLASH_TYPE_READWRITE_1 = 1,
  FLASH_TYPE_READWRITE_A = 2,
  FLASH_TYPE_READWRITE_B = 3,
  FLASH_TYPE_NONE = 240,
  FLASH_TYPE_UNKNOWN = 255,
};

// Indices of the numeric keys and of the range keys, as the hooks receive them.
enum chip_number_key {
  CHIP_ROMSIZE, CHIP_BANKS, CHIP_EEPROMSIZE, CHIP_DATABANK, CHIP_SPAREBIT, CHIP_INTSAVE, CHIP_OSCCAL,
  CHIP_FLASH_READ, CHIP_FLASH_WRITE, CHIP_FLASH_ERASE, CHIP_STACKDEPTH, CHIP_EEPROMADDR, CHIP_NUMBER_KEYS
};
enum chip_range_key {
  CHIP_RAMBANK, CHIP_COMMON, CHIP_ZEDO1RAM, CHIP_ZEDO1ROM, CHIP_ZEDO2RAM, CHIP_ZEDO2ROM, CHIP_CONFIG, CHIP_IDLOC,
  CHIP_MIRROR, CHIP_RANGE_KEYS
};

struct chip_range {
  uint32_t low = 0, high = 0;
};

struct chip_record {
  std::string name;
  chip_arch arch = ARCH_UNKNOWN;
  // Key text -> vector of value texts (char*), 13 buckets, keys compared without case.
  hash_table *default_keys = nullptr;
  hash_table *chip_keys = nullptr;
  // Everything below is cleared at each section.
  std::string processor_id;
  uint8_t flash_type = FLASH_TYPE_NONE;
  uint32_t flash_read = 0, flash_write = 0, flash_erase = 0;
  uint8_t banks = 0;
  uint8_t rambank_count = 0;
  uint32_t romsize = 0, eepromsize = 0, eepromaddr = 0, databank = 0;
  uint8_t sparebit = 0;
  uint32_t intsave = 0;
  uint8_t mirror[32] = {};
  uint32_t osccal = 0, stackdepth = 0;
  int32_t interrupt_strategy = 0;
  chip_range rambank[32];
  bool has_common = false;
  chip_range common;
  chip_range zedo[4][4];  // ZEDO1RAM, ZEDO1ROM, ZEDO2RAM, ZEDO2ROM
  uint8_t zedo_count[4] = {};
  bool has_config = false, has_idloc = false;
  chip_range config, idloc;
  uint32_t bank_size = 0, page_size = 0;
};

chip_record *chip_record_new();
void chip_record_free(chip_record *r);

// Enumeration callback: a non-zero result stops the walk.
typedef int (*chip_callback)(void *context, chip_record *record);

// With no callback: the record of the chip called name, or null. With a callback: every
// section in turn (name empty), until the callback returns non-zero; returns null.
chip_record *chipdb_lookup(const std::string &path, const std::string &name, void *context, chip_callback callback);
// chipdb_lookup without callback; message 922 when the chip is not found or ambiguous.
chip_record *chip_find(const std::string &path, const std::string &name);
void chipdb_enumerate(const std::string &path, void *context, chip_callback callback);

const char *arch_name(int code);  // "QEL12", "QEL14", "QEL14E"; null otherwise
// The first value of key: from the chip's keys, else from the defaults; null when absent.
const char *chip_key_first(const chip_record *r, const char *key);
// Number of values of key in the chip's keys, else in the defaults; -1 when absent.
int chip_key_count(const chip_record *r, const char *key);

bool parse_hex_value(const char *text, uint32_t *out);
// Reads <low>-<high> at *cursor and moves it to the next range (or to null at the end).
bool parse_hex_range(const char **cursor, uint32_t *low, uint32_t *high);
// [+|-]<low>-<high>{,...}: add for "+" (or no sign), remove for "-".
bool parse_range_list(const char *text, void *context, void (*add)(void *, uint32_t, uint32_t),
                      void (*remove)(void *, uint32_t, uint32_t));

// Hooks called for every numeric and range key as it is applied (the driver's memory map).
extern void (*chip_number_hook)(chip_record *r, int index, uint32_t value);
extern void (*chip_range_hook)(chip_record *r, int index, uint32_t low, uint32_t high);
