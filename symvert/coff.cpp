// Plain COFF in eleven processor variants, each with its own magic number, byte order,
// type sizes and address units. The writer, reader and dump are those of the default
// debug file (coffwriter.cpp, ncoff.cpp) in their plain flavour: 18-byte symbol entries
// with a 16-bit type word, 6- or 8-byte line entries, no optional header, no "ABS"
// section.
#include <strings.h>

#include <cstring>

#include "alert.h"
#include "codecs.h"
#include "coff.h"
#include "symvert.h"

namespace {

const uint32_t sizes_a[17] = {0, 0, 1, 2, 2, 4, 3, 4, 0, 0, 0, 0, 1, 2, 2, 4, 8};
const uint32_t sizes_b[17] = {0, 0, 1, 2, 2, 4, 4, 4, 0, 0, 0, 0, 1, 2, 2, 4, 8};
const uint32_t sizes_c[17] = {0, 0, 1, 2, 4, 4, 4, 8, 0, 0, 0, 0, 1, 2, 4, 4, 8};

int chosen_row = 0;  // by the last probe that said yes

coff_flavour flavour_of(int row) {
  coff_flavour f;
  const coff_variant &v = coff_variants[row];
  f.plain = true;
  f.row = &v;
  f.symbol_size = 18;
  f.code_unit = v.code_unit;
  f.data_unit = v.data_unit;
  f.sizes = v.sizes;
  f.pointer_size = v.pointer_size;
  return f;
}

}  // namespace

const coff_variant coff_variants[12] = {
    {"", 0, 0, false, sizes_a, 0, 0, 1, 1},
    {"Motorola 68K", 0x0150, 0x200, true, sizes_c, 4, 6, 1, 1},
    {"Tower", 0x0198, 0x200, true, sizes_c, 4, 6, 1, 1},
    {"Hitachi H8/300", 0x8300, 0x200, true, sizes_b, 2, 8, 1, 1},
    {"Hitachi H8/300H", 0x8301, 0x200, true, sizes_c, 4, 8, 1, 1},
    {"Hitachi SH", 0x0500, 0x200, true, sizes_c, 4, 8, 1, 1},
    {"QEL30", 0x3612, 0x100, false, sizes_c, 4, 8, 2, 1},
    {"QEL24", 0x3612, 0x100, false, sizes_c, 4, 8, 2, 1},
    {"QEL12", 0x3412, 0x100, false, sizes_a, 4, 8, 2, 1},
    {"QEL14", 0x3412, 0x100, false, sizes_a, 4, 8, 2, 1},
    {"QEL16", 0x3412, 0x100, false, sizes_a, 4, 8, 2, 1},
    {"QEL18", 0x3412, 0x100, false, sizes_a, 4, 8, 2, 1},
};

int coff_variant_for_word(const std::string &word) {
  if (word.empty()) return 0;
  for (int row = 1; row <= 11; row++)
    if (find_substring_nocase(coff_variants[row].name, word.c_str())) return row;
  // The driver names a family by its architecture, which may carry a suffix the variant
  // names lack ("QEL14E" is a QEL14): the longest row name the word begins with.
  int best = 0;
  size_t best_length = 0;
  for (int row = 1; row <= 11; row++) {
    size_t n = strlen(coff_variants[row].name);
    if (n > best_length && strncasecmp(word.c_str(), coff_variants[row].name, n) == 0) {
      best = row;
      best_length = n;
    }
  }
  return best;
}

bool coff_probe(FILE *in) {
  uint8_t h[20];
  if (fread(h, 1, sizeof h, in) != sizeof h) return false;
  uint32_t magic = read_u16_be(h);
  for (int row = 1; row <= 11; row++) {
    if (coff_variants[row].magic != magic) continue;
    set_byte_order(coff_variants[row].big_endian);
    if (read_u16(h + 2) > 1000 || static_cast<int32_t>(read_u32(h + 8)) < 0 ||
        static_cast<int32_t>(read_u32(h + 12)) < 0)
      return false;
    chosen_row = row;
    return true;
  }
  return false;
}

bool coff_read(FILE *in, const char *) {
  if (!chosen_row && !coff_probe(in)) return false;
  rewind(in);
  byte_order_scope order(coff_variants[chosen_row].big_endian);
  return coff_family_read(flavour_of(chosen_row), in);
}

bool coff_dump(FILE *in) {
  if (!chosen_row && !coff_probe(in)) return false;
  rewind(in);
  byte_order_scope order(coff_variants[chosen_row].big_endian);
  return coff_family_dump(flavour_of(chosen_row), in);
}

bool coff_write(FILE *out, const char *name) {
  if (run.code_classes.empty()) message(599);
  int row = chosen_row;
  if (!row) {
    std::string word = run.processor_words.empty() ? run.processor : run.processor_words[0];
    if (word.empty()) {
      message(600, "");
      return false;
    }
    row = coff_variant_for_word(word);
    if (!row) {
      message(601, word);
      return false;
    }
  }
  byte_order_scope order(coff_variants[row].big_endian);
  return coff_family_write(out, name, flavour_of(row));
}
