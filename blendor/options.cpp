// The command line of blendor: the input files, then options whose keywords may be
// written in either case.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "blendor.h"
#include "program.h"
#include "registry.h"

// Filled by read_blendor_options and read by the later steps and the usage log. Parsing only adds
// to the vectors, so a second parse in one process starts from a fresh value, as the fuzz target
// and the tests do.
blendor_options opt;

namespace {

// Reads hexadecimal digits at text[pos]; false when there is none or the value passes max.
bool hex_number(const std::string &text, size_t &pos, uint64_t &value, uint64_t max = 0xFFFFFFFFu) {
  // Digits are taken greedily, so a letter a-f right after a number is part of it. The value is
  // checked after each digit: with the default max "FFFFFFFF" passes and "100000000" fails at its
  // ninth digit, leaving pos inside the digits.
  size_t start = pos;
  value = 0;
  while (pos < text.size() && isxdigit(static_cast<unsigned char>(text[pos]))) {
    int c = tolower(static_cast<unsigned char>(text[pos++]));
    value = value * 16 + static_cast<unsigned>(isdigit(c) ? c - '0' : c - 'a' + 10);
    if (value > max) return false;
  }
  return pos > start;
}

bool hex_u32(const std::string &text, size_t &pos, uint32_t &value) {
  uint64_t v;
  if (!hex_number(text, pos, v)) return false;
  value = static_cast<uint32_t>(v);
  return true;
}

// A signed decimal number.
bool decimal(const std::string &text, size_t &pos, int &value) {
  // strtol also accepts leading blanks and a sign; the range -1000..1000 keeps the int cast exact.
  const char *begin = text.c_str() + pos;
  char *end;
  long v = strtol(begin, &end, 10);
  if (end == begin || v < -1000 || v > 1000) return false;
  pos += static_cast<size_t>(end - begin);
  value = static_cast<int>(v);
  return true;
}

// Hexadecimal digits as bytes in file order; an odd count gets a leading 0.
bool hex_code(const std::string &digits, std::vector<uint8_t> &code, size_t max_bytes) {
  // "ABC" becomes 0A BC. An empty code fails, as does one over max_bytes (255 for a fill, 8 for a
  // serial).
  std::string d = digits.size() % 2 ? "0" + digits : digits;
  if (d.empty() || d.size() / 2 > max_bytes) return false;
  code.clear();
  for (size_t i = 0; i < d.size(); i += 2) {
    size_t pos = 0;
    uint64_t v;
    std::string pair = d.substr(i, 2);
    // Every pair must be two hex digits, so one bad character fails the whole code.
    if (!hex_number(pair, pos, v) || pos != 2) return false;
    code.push_back(static_cast<uint8_t>(v));
  }
  return true;
}

bool keyword(const char *arg, const char *word, std::string &value) {
  size_t n = strlen(word);
  // The prefix is matched without regard to case; the rest of the argument, possibly empty, is the
  // value.
  if (strncasecmp(arg, word, n) != 0) return false;
  value = arg + n;
  return true;
}

void bad_value(const char *arg) { message(1349, arg); }

void option(const char *arg) {
  std::string v;
  // Keywords are tried in this order and the first matching prefix wins, so -E takes every
  // argument starting with -e or -E that no earlier keyword matched.
  if (keyword(arg, "-logfile=", v)) {
    opt.log_file = v;
  } else if (keyword(arg, "-format=", v)) {
    // INHX32 is accepted and changes nothing; any other name is a bad value.
    if (strcasecmp(v.c_str(), "INHX032") == 0)
      opt.extended_zero = true;
    else if (strcasecmp(v.c_str(), "INHX32") != 0)
      bad_value(arg);
  } else if (keyword(arg, "-addressing=", v)) {
    // Only the whole strings 1, 2 and 4 are taken, so byte_address multiplies by one of them.
    if (v == "1" || v == "2" || v == "4")
      opt.addressing = static_cast<unsigned>(v[0] - '0');
    else
      bad_value(arg);
  } else if (keyword(arg, "-serial=", v)) {
    serial_spec s;
    if (parse_serial(v, s)) opt.serials.push_back(s); else bad_value(arg);
  } else if (keyword(arg, "-fill=", v)) {
    fill_spec f;
    if (parse_fill(v, f)) opt.fills.push_back(f); else bad_value(arg);
  } else if (keyword(arg, "-ck=", v)) {
    checksum_spec c;
    if (parse_checksum(v, c)) opt.checksums.push_back(c); else bad_value(arg);
  } else if (keyword(arg, "-O", v) && !v.empty()) {
    opt.output = v;
  } else if (keyword(arg, "-E", v)) {
    // -E alone means level 1; atoi gives 0 for a non-number.
    use_message_templates(v.empty() ? 1 : atoi(v.c_str()));
  } else if (keyword(arg, "-W", v)) {
    long level;
    if (read_warning_option(v.c_str(), &level)) set_warning_level(static_cast<int>(level));
  } else {
    message(168, arg);
  }
}

}  // namespace

bool parse_fill(const std::string &text, fill_spec &fill) {
  size_t at = text.find('@');
  // The code before the first @ is limited to 255 bytes; a missing @ fails.
  if (at == std::string::npos || !hex_code(text.substr(0, at), fill.code, 255)) return false;
  size_t pos = at + 1;
  for (;;) {
    uint32_t low, high;
    // The driver ends its default fill with ",data": program memory is what is filled anyway.
    if (strcasecmp(text.c_str() + pos, "data") == 0) break;
    // Each range is low-high with low at most high; a trailing comma fails, since no digits follow
    // it.
    if (!hex_u32(text, pos, low) || pos >= text.size() || text[pos++] != '-' || !hex_u32(text, pos, high) || high < low)
      return false;
    fill.ranges.emplace_back(low, high);
    if (pos == text.size()) break;
    if (text[pos++] != ',') return false;
  }
  // A fill of only "data" has no range and fails.
  return !fill.ranges.empty();
}

bool parse_serial(const std::string &text, serial_spec &serial) {
  // With no @, at + 1 wraps to 0, but the npos test comes first and ends the check before pos is
  // used. The address must end the text.
  size_t at = text.find('@'), pos = at + 1;
  return at != std::string::npos && hex_code(text.substr(0, at), serial.code, 8) && hex_u32(text, pos, serial.address) &&
         pos == text.size();
}

bool parse_checksum(const std::string &text, checksum_spec &c) {
  size_t pos = 0;
  // The fixed part start-end@destination comes first, with end not below start.
  if (!hex_u32(text, pos, c.start) || pos >= text.size() || text[pos++] != '-' || !hex_u32(text, pos, c.end) ||
      c.end < c.start || pos >= text.size() || text[pos++] != '@' || !hex_u32(text, pos, c.destination))
    return false;
  // Any number of suffixes follow, each a letter and its value, in any order; a repeated letter
  // overwrites the earlier value. Letters that are not given keep the defaults: width -2,
  // algorithm 2, offset and code 0.
  while (pos < text.size()) {
    char item = static_cast<char>(tolower(static_cast<unsigned char>(text[pos++])));
    uint64_t v;
    // The offset takes up to 15 hex digits, since max is UINT64_MAX >> 4; the width takes a
    // decimal of magnitude up to 8; the code takes a byte; the algorithm takes ±1 or ±2.
    bool ok = item == '+'   ? hex_number(text, pos, c.offset, UINT64_MAX >> 4)
              : item == 'w' ? decimal(text, pos, c.width) && std::abs(c.width) <= 8
              : item == 't' ? hex_number(text, pos, v, 0xFF) && (c.code = static_cast<uint8_t>(v), true)
              : item == 'g' ? decimal(text, pos, c.algorithm) && (std::abs(c.algorithm) == 1 || std::abs(c.algorithm) == 2)
                            : false;
    if (!ok) return false;
  }
  return true;
}

// --ver prints the version and exits at once. Other double-dash arguments go to the shared
// options. A single "-" and anything not starting with "-" is an input file, kept in command-line
// order.
void read_blendor_options(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (strcmp(a, "--ver") == 0) {
      print_version();
      exit(0);
    }
    if (a[0] == '-' && a[1] == '-') {
      if (!alert_common_option(a)) message(168, a);
    } else if (a[0] == '-' && a[1]) {
      option(a);
    } else {
      opt.inputs.push_back(a);
    }
  }
}
