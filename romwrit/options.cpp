// The command line of romwrit: single-letter options (either case unless a letter is
// shown in lower case below), each taking the rest of its argument, then up to two file
// names.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "osdep.h"
#include "program.h"
#include "registry.h"
#include "romwrit.h"

romwrit_options opt;

namespace {

bool equal_nocase(const char *a, const char *b) { return strcasecmp(a, b) == 0; }

}  // namespace

bool read_number(const std::string &text, uint32_t &value) {
  std::string digits = text;
  unsigned base = 10;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    digits = digits.substr(2);
    base = 16;
  } else if (!digits.empty()) {
    switch (toupper(static_cast<unsigned char>(digits.back()))) {
      case 'H': base = 16; break;
      case 'O': case 'Q': base = 8; break;
      case 'D': base = 10; break;
      default: base = 0;
    }
    if (base)
      digits.pop_back();
    else
      base = 10;
  }
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char c : digits) {
    unsigned d = static_cast<unsigned>(digit_value(c));
    if (d >= base) return false;
    v = v * base + d;
    if (v > 0xFFFFFFFFu) return false;
  }
  value = static_cast<uint32_t>(v);
  return true;
}

namespace {

// An optional number after an option letter: empty keeps the old value.
bool optional_number(const char *rest, uint32_t &value) { return !*rest || read_number(rest, value); }

// -<n>[,<m>]: record length (0 means 16) and address unit (a power of 2 up to 16).
void record_layout_option(const char *rest) {
  std::string text = rest;
  size_t comma = text.find(',');
  uint32_t n = 0, m = 1;
  if (!read_number(text.substr(0, comma), n) || n > 255) {
    message(404, text);
    return;
  }
  opt.record_length = n ? n : 16;
  if (comma == std::string::npos) return;
  if (!read_number(text.substr(comma + 1), m) || m == 0 || m > 16 || (m & (m - 1))) {
    message(405, text.substr(comma + 1));
    return;
  }
  opt.address_unit = m;
}

// -F[<n>[,<m>]]: fill value (255 when none is given) and the fill limit of binary images.
void fill_option(const char *rest) {
  std::string text = rest;
  size_t comma = text.find(',');
  std::string value = text.substr(0, comma);
  opt.fill_value = 0xFF;
  if (!value.empty() && !read_number(value, opt.fill_value)) message(402, value);
  if (comma == std::string::npos) return;
  opt.have_fill_limit = read_number(text.substr(comma + 1), opt.fill_limit);
  if (!opt.have_fill_limit) message(402, text.substr(comma + 1));
}

// -E<number> (or -E alone) asks for an MZ executable; -E<file> appends standard error to
// the file.
void e_option(const char *rest) {
  static char buffer[512];
  uint32_t n = 0;
  if (!*rest || read_number(rest, n)) {
    opt.layouts |= LAYOUT_MZ;
    opt.header_number = n;
    opt.have_header_number = *rest != 0;
    return;
  }
  // A failed freopen closes standard error, and the message saying so would be lost: the
  // file is tried first.
  FILE *probe = fopen(rest, "a");
  if (!probe) {
    message(403, rest);
    return;
  }
  fclose(probe);
  if (freopen(rest, "a", stderr)) setvbuf(stderr, buffer, _IOLBF, sizeof buffer);
}

// -B[<address>]: binary image. A long argument whose third and last characters are
// hexadecimal digits is ignored altogether.
void b_option(const char *arg, const char *rest) {
  size_t length = strlen(arg);
  if (length > 6 && is_hex_digit(arg[2]) && is_hex_digit(arg[length - 1])) return;
  opt.binary = true;
  if (!*rest) return;
  if (read_number(rest, opt.binary_base))
    opt.have_binary_base = true;
  else
    message(408, rest);
}

// -U[<n>], -UT, -UB.
void u_option(const char *rest) {
  if (equal_nocase(rest, "B")) {
    opt.block_records = true;
    return;
  }
  opt.layouts |= LAYOUT_COFF;
  if (equal_nocase(rest, "T")) {
    opt.coff_magic = 408;
    opt.coff_t = true;
    return;
  }
  uint32_t n = opt.coff_magic;
  if (!optional_number(rest, n) || n > 0xFFFF)
    message(407, rest);
  else
    opt.coff_magic = n;
}

// A layout option with an optional header number; each layout has its own message for
// a bad number.
void layout_option(unsigned layout, const char *rest) {
  opt.layouts |= layout;
  if (optional_number(rest, opt.header_number)) {
    opt.have_header_number = opt.have_header_number || *rest;
    return;
  }
  if (layout == LAYOUT_COMMAND)
    message(404, rest);
  else if (layout == LAYOUT_SEGMENT_TABLE)
    message(406, rest);
  else
    message(409, rest);
}

// -W<n>, -W-<n>, with "!" anywhere: warnings then count as errors.
void warning_option(const char *rest) {
  long n;
  if (read_warning_level(rest, &n)) set_warning_level(static_cast<int>(n));
}

void unknown_option(const char *arg) {
  message(168, arg);
  message(529);
  exit_program(1);
}

// Options that are a letter and a fixed word: -M, -MA, -T, -TE, -I, -D, -H, -V, -J.
bool word_option(char letter, const char *rest) {
  if (letter == 'M' && (!*rest || equal_nocase(rest, "A"))) {
    opt.motorola = true;
    opt.motorola_symbols = *rest != 0;
  } else if (letter == 'T' && (!*rest || equal_nocase(rest, "E"))) {
    opt.tektronix = true;
    opt.tek_extended = *rest != 0;
  } else if (letter == 'I' && !*rest) {
    opt.intel_linear = true;
  } else if (letter == 'D' && !*rest) {
    opt.debug_file = true;
  } else if (letter == 'H' && !*rest) {
    opt.layouts |= LAYOUT_HL;
  } else if (letter == 'V' && !*rest) {
    opt.reverse_order = true;
  } else if (letter == 'J') {
    use_message_templates(*rest ? atoi(rest) : 1);
  } else {
    return false;
  }
  return true;
}

void letter_option(const char *arg) {
  char lower = arg[1];
  char letter = static_cast<char>(toupper(static_cast<unsigned char>(lower)));
  const char *rest = arg + 2;
  if (isdigit(static_cast<unsigned char>(lower))) {
    if (lower == '8')
      layout_option(LAYOUT_COMMAND, rest);
    else
      record_layout_option(arg + 1);
    return;
  }
  if (lower == 'g' && !*rest) {
    opt.keep_segments = true;
    return;
  }
  if (lower == 'x') {
    opt.layouts |= LAYOUT_XHEADER;
    opt.processor_word = rest;
    return;
  }
  if (word_option(letter, rest)) return;
  switch (letter) {
    case 'A': layout_option(LAYOUT_SEGMENT_TABLE, rest); break;
    case 'B': b_option(arg, rest); break;
    case 'C':
      opt.checksums = true;
      opt.checksum_file = rest;
      break;
    case 'E': e_option(rest); break;
    case 'F': fill_option(rest); break;
    case 'L':
    case 'R':
      (letter == 'L' ? opt.relocs_long : opt.relocs_short) = true;
      if (*rest) opt.reloc_symbol = rest;
      break;
    case 'N': layout_option(LAYOUT_PROGRAM32, rest); break;
    case 'P': layout_option(LAYOUT_PROGRAM28, rest); break;
    case 'S':
      if (*rest)
        opt.symbol_file = rest;
      else
        opt.own_symbol_table = true;
      break;
    case 'U': u_option(rest); break;
    case 'W': warning_option(rest); break;
    default: unknown_option(arg);
  }
}

void long_option(const char *arg) {
  if (strcmp(arg, "--ver") == 0) {
    print_version();
    exit(0);
  }
  if (!alert_common_option(arg)) unknown_option(arg);
}

}  // namespace

const char *layout_name(unsigned layouts) {
  static const struct {
    unsigned bit;
    const char *name;
  } names[] = {{LAYOUT_SEGMENT_TABLE, "-A"}, {LAYOUT_PROGRAM28, "-P"}, {LAYOUT_PROGRAM32, "-N"},
               {LAYOUT_COFF, "-U"},          {LAYOUT_COMMAND, "-8"},   {LAYOUT_MZ, "-E"},
               {LAYOUT_HL, "-H"},            {LAYOUT_XHEADER, "-x"}};
  for (const auto &n : names)
    if (layouts & n.bit) return n.name;
  return nullptr;
}

namespace {

void check_conflicts() {
  unsigned l = opt.layouts;
  bool symbol_file = !opt.symbol_file.empty();
  if (symbol_file) {
    const char *with = opt.motorola_symbols                               ? "-MA"
                       : (l & LAYOUT_SEGMENT_TABLE)                       ? "-A"
                       : (l & LAYOUT_PROGRAM28) && !(l & LAYOUT_PROGRAM32) ? "-P"
                       : (l & LAYOUT_COFF) || opt.block_records           ? "-U"
                                                                           : nullptr;
    if (with) message(410, "-S", with);
  }
  unsigned own_layouts = l & (LAYOUT_SEGMENT_TABLE | LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32 | LAYOUT_COFF);
  if (own_layouts) {
    const char *with = opt.intel_linear ? "-I" : layout_name(l & (LAYOUT_COMMAND | LAYOUT_MZ));
    if (with) message(410, layout_name(own_layouts), with);
  }
  if ((l & LAYOUT_SEGMENT_TABLE) && (l & (LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32)))
    message(410, "-A", layout_name(l & (LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32)));
  if ((l & (LAYOUT_PROGRAM28 | LAYOUT_PROGRAM32)) && opt.relocs_short) opt.relocs_long = true;
  if (opt.own_symbol_table && !((l & LAYOUT_PROGRAM28) && !(l & LAYOUT_PROGRAM32))) message(673);
}

}  // namespace

void read_romwrit_options(int argc, char **argv) {
  int files = 0;
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (a[0] == '-' && a[1] == '-') {
      long_option(a);
    } else if (a[0] == '-' && a[1]) {
      letter_option(a);
    } else if (files == 0) {
      opt.input = a, files++;
    } else if (files == 1) {
      opt.output = a, files++;
    } else {
      message(529);
      exit_program(1);
    }
  }
  if (opt.output.empty()) opt.output = opt.binary ? "l.com" : "l.hex";
  check_conflicts();
  if (have_errors()) exit_program(1);
}
