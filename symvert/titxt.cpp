/*
 * Probes, writes and dumps TI-TXT text around the model's data blocks. The probe looks only at the
 * first line, which may be an address line, a lone "q" or a line of byte pairs. The writer emits
 * 16-byte lines and adds an address line only where the data does not continue the previous line.
 * The dump parses the text back and prints each byte line at the address it has reached.
 */
#include "titxt.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "codecs.h"
#include "formats.h"
#include "model.h"

namespace {

bool is_hex(char c) { return isxdigit(static_cast<unsigned char>(c)) != 0; }

// A line ends at its newline; a carriage return and trailing blanks are part of the end.
std::string without_end(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
  return line;
}

// Hexadecimal bytes at positions 0, 3, 6, ... with a blank after each.
bool is_byte_line(const std::string &line) {
  if (line.empty() || !is_hex(line[0])) return false;
  for (size_t i = 0; i < line.size(); i++)
    if (i % 3 == 2 ? line[i] != ' ' : !is_hex(line[i])) return false;
  // With trailing blanks stripped, a whole line of pairs has a length of 2, 5, 8, ... bytes; "0A
  // 1B" (5) passes, while "0A 1" (4, remainder 1) ends in a lone digit and fails.
  return line.size() % 3 != 1;  // no half byte at the end
}

// Every hexadecimal digit after the "@": an address above 0xFFFF keeps all of them.
unsigned long address_of(const std::string &line) {
  unsigned long value = 0;
  // Reads at most eight digits after the "@", so "@12345" gives 0x12345 and a ninth digit is
  // ignored.
  for (size_t i = 1; i < line.size() && i <= 8 && is_hex(line[i]); i++) value = value * 16 + hex_digit_value(&line[i]);
  return value;
}

}  // namespace

bool titxt_probe(FILE *in) {
  std::string raw;
  bool ended = false;
  if (!read_text_line(in, raw, 127, &ended)) return false;
  std::string line = without_end(raw);
  if (line.size() >= 5 && line[0] == '@') return std::all_of(line.begin() + 1, line.begin() + 5, is_hex);
  // A lone "q" is compared before the end is stripped, so "q " or "q\r" falls through to the
  // byte-line test, and it counts only when read_text_line reports it ended.
  if (raw == "q") return ended;
  return is_byte_line(line);
}

bool titxt_read(FILE *, const char *) { return true; }

bool titxt_write(FILE *out, const char *) {
  bool first = true;
  uint32_t next = 0;
  for (auto &b : model.blocks) {
    for (uint32_t done = 0; done < b->length(); done += 16) {
      uint32_t address = b->address + done;
      // An address line starts the output and follows any gap; for one block of 40 bytes at 0x100
      // the output is "@0100", then lines of 16, 16 and 8 bytes with no further address lines.
      if (first || address != next) fprintf(out, "@%04lX\n", static_cast<unsigned long>(address));
      first = false;
      uint32_t count = std::min<uint32_t>(16, b->length() - done);
      for (uint32_t i = 0; i < count; i++) fprintf(out, "%2.2X ", b->bytes[done + i]);
      fputc('\n', out);
      next = address + count;
    }
  }
  fputs("q\n\n", out);
  return true;
}

bool titxt_dump(FILE *in) {
  printf("TI-.txt file dump:\n\n");
  unsigned long address = 0;
  std::string line;
  while (read_text_line(in, line, 127)) {
    if (line[0] == 'q') break;
    if (line[0] == '@') {
      address = address_of(line);
      continue;
    }
    if (!is_hex(line[0])) continue;
    printf(" %04lX : ", address);
    unsigned count = 0;
    // Pairs are taken at 0, 3, 6, ... until a non-hex pair, the end of the line or 16 bytes; the
    // address then moves on by the number printed, so a new "@" line is needed only after a gap.
    for (size_t at = 0; count < 16 && at + 1 < line.size() && is_hex(line[at]) && is_hex(line[at + 1]); at += 3) {
      printf(" %02X", hex_byte_value(&line[at]));
      count++;
    }
    printf("\n");
    address += count;
  }
  return true;
}
