/*
 * Loads an Intel HEX file into a program_image. Each data byte at byte address base + address goes
 * into word byte / 2: the low half when the byte address is even, the high half when it is odd.
 * load_hex reads line by line, skips blank lines, and passes parsed records to a hex_reader, which
 * tracks the extended-address base and whether the end record has arrived. The first error stops
 * the load. Messages carry the file and line through set_message_position, which is cleared again
 * before returning.
 */
#include "hexload.h"

#include <cstdio>

#include "alert.h"
#include "ihex.h"

namespace {

// The has flag keeps chips without that region from matching its zeroed range.
bool in_range(bool has, const chip_range &r, uint32_t word) { return has && word >= r.low && word <= r.high; }

// Words the image may hold besides program memory.
bool ignored_word(const sim_chip &chip, uint32_t word) {
  return in_range(chip.has_config, chip.config, word) || in_range(chip.has_idloc, chip.idloc, word) ||
         (word >= chip.eeprom_addr && word < chip.eeprom_addr + chip.eeprom_size);
}

bool read_line(FILE *f, std::string &line) {
  line.clear();
  int c;
  while ((c = fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
  // A last line with no newline still counts. Only an empty read at end of file stops, and a
  // trailing \r stays in the line.
  return c != EOF || !line.empty();
}

bool blank(const std::string &line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

struct hex_reader {
  const sim_chip &chip;
  program_image &image;
  uint32_t base = 0;
  bool ended = false;

  // False when the record puts bytes outside program memory.
  bool store(const ihex_record &r) {
    for (size_t i = 0; i < r.data.size(); i++) {
      // Example: with base 10000h, record address 4 gives byte 10004h and word 8002h.
      uint32_t byte = base + r.address + static_cast<uint32_t>(i), word = byte / 2;
      if (word < chip.romsize) {
        uint16_t &w = image.words[word];
        // Each byte replaces only its half of the word, so the two bytes of one word may arrive in
        // separate records.
        w = byte & 1 ? static_cast<uint16_t>((w & 0x00FF) | r.data[i] << 8) : static_cast<uint16_t>((w & 0xFF00) | r.data[i]);
        image.loaded[word] = 1;
      } else if (word >= chip.eeprom_addr && word < chip.eeprom_addr + chip.eeprom_size) {
        // one EEPROM byte a word: the high byte is padding
        if (!(byte & 1)) image.eeprom[word - chip.eeprom_addr] = r.data[i];
      } else if (!ignored_word(chip, word)) {
        // Reports the offending byte address and abandons the rest of the record.
        message(1708, byte);
        return false;
      }
    }
    return true;
  }

  bool record(const ihex_record &r) {
    switch (r.type) {
      case IHEX_DATA: return store(r);
      case IHEX_EOF: ended = true; return true;
      case IHEX_LINEAR:
      case IHEX_SEGMENT:
        // A record of any other length breaks out of the switch to the error below.
        if (r.data.size() != 2) break;
        // Linear records shift by 16 and segment records by 4. Data 00h 01h gives base 10000h for
        // a linear record and 10h for a segment record.
        base = static_cast<uint32_t>(r.data[0] << 8 | r.data[1]) << (r.type == IHEX_LINEAR ? 16 : 4);
        return true;
      case IHEX_START_SEGMENT:
      case IHEX_START_LINEAR: return true;
      default: break;
    }
    message(1709, static_cast<unsigned>(r.type));
    return false;
  }
};

}  // namespace

bool load_hex(const std::string &path, const sim_chip &chip, program_image &image) {
  // Words the file never touches read 0 and stay unloaded, and the EEPROM starts erased at FFh.
  image.words.assign(chip.romsize, 0);
  image.loaded.assign(chip.romsize, 0);
  image.eeprom.assign(chip.eeprom_size, 0xFF);
  FILE *f = fopen(path.c_str(), "r");
  if (!f) {
    message(141, "HEX", path);
    return false;
  }
  int line_number = 0;
  set_message_position(path.c_str(), &line_number, nullptr, nullptr);
  hex_reader reader{chip, image};
  std::string line;
  bool ok = true;
  // Lines after the end record are not read.
  while (ok && !reader.ended && read_line(f, line)) {
    line_number++;
    if (blank(line)) continue;
    ihex_record r;
    switch (ihex_parse(line, r)) {
      case IHEX_OK: ok = reader.record(r); break;
      case IHEX_BAD_CHECKSUM: message(1706); ok = false; break;
      default: message(1705); ok = false; break;
    }
  }
  fclose(f);
  if (ok && !reader.ended) {
    message(1707);
    ok = false;
  }
  set_message_position(nullptr, nullptr, nullptr, nullptr);
  return ok;
}
