/*
 * Reads a chip description file, made of default key lines followed by bracketed sections, into a
 * chip_record. Every section starts from a cleared record: the defaults, kept as text in
 * default_keys, are applied again quietly, then the section's own lines are applied and kept in
 * chip_keys, which hide the defaults for text lookups. Each key line other than ARCH is matched
 * against three key tables, and only number and range keys change record fields and call the
 * optional hooks. After a section, chip_read_keys derives the remaining fields and checks key
 * counts. chipdb_lookup either returns the one chip whose section name matches or passes every
 * section in turn to a callback, reusing a single record.
 */
#include "chipdb.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "alert.h"
#include "vector.h"

// apply_value calls these after storing a number or range, with the key's position in number_keys
// or range_keys as index, including during the quiet replays of defaults.
void (*chip_number_hook)(chip_record *r, int index, uint32_t value) = nullptr;
void (*chip_range_hook)(chip_record *r, int index, uint32_t low, uint32_t high) = nullptr;

// A key's position is the index store_number switches on, so the order must follow the CHIP_
// number constants.
static const char *const number_keys[CHIP_NUMBER_KEYS] = {
    "ROMSIZE", "BANKS", "EEPROMSIZE", "DATABANK", "SPAREBIT", "INTSAVE",
    "OSCCAL", "FLASH_READ", "FLASH_WRITE", "FLASH_ERASE", "STACKDEPTH", "EEPROMADDR"};
// Positions are the index chip_check_ranges switches on; the ZEDO keys reach its default branch,
// which uses index minus CHIP_ZEDO1RAM as the row of zedo_count, zedo and zedo_messages.
static const char *const range_keys[CHIP_RANGE_KEYS] = {"RAMBANK", "COMMON", "ZEDO1RAM", "ZEDO1ROM", "ZEDO2RAM",
                                                        "ZEDO2ROM", "CONFIG", "IDLOC", "MIRROR"};
// Keys that are known but only kept as text; apply_value sets no field for them.
static const char *const text_keys[] = {"PROCID", "FLASHTYPE", "SFRFILE", "MODULE", "JARS",
                                        "MANUFACTURER", "COMPILER", "DEBUGGER", "DEFAULTMEM", "DEFAULTREG",
                                        "ARCHCLASS", "MAKE", "PROGMEM"};
// Matched case-sensitively; the position becomes flash_type.
static const char *const flash_type_names[] = {"READ", "READWRITE_1", "READWRITE_A", "READWRITE_B"};
static const char *const zedo_messages[4] = {
    "Too many RAM ranges specified for zedo1", "Too many rom ranges specified for zedo1",
    "Too many RAM ranges specified for zedo2", "Too many rom ranges specified for zedo2"};

// Where the reader is, for messages.
struct chipdb_reader {
  std::string path;
  int line = 0;
  bool quiet = false;  // re-applying values already reported once
};

// Folds case so that keys equal under chip_key_compare hash alike; h wraps modulo 2^32. "ab" and
// "AB" both give 16*97 + 98 = 1650.
static uint32_t chip_key_hash(const void *key) {
  uint32_t h = 0;
  for (const unsigned char *p = static_cast<const unsigned char *>(key); *p; p++) h = 16 * h + tolower(*p);
  return h;
}

static int chip_key_compare(const void *a, const void *b) {
  return strcasecmp(static_cast<const char *>(a), static_cast<const char *>(b));
}

// Frees the strdup copies of the values, their vector and the strdup key made by keep_value.
static int free_key_entry(void *, const void *key, void *data) {
  vector *values = static_cast<vector *>(data);
  for (uint32_t i = 0; i < vector_count(values); i++) free(vector_get(values, i));
  vector_free(values);
  free(const_cast<void *>(key));
  return 0;
}

static void free_key_table(hash_table *t) {
  if (!t) return;
  hash_foreach(t, nullptr, free_key_entry);
  hash_free(t);
}

chip_record *chip_record_new() {
  chip_record *r = new chip_record;
  r->default_keys = hash_new(13, chip_key_hash, chip_key_compare);
  r->chip_keys = hash_new(13, chip_key_hash, chip_key_compare);
  return r;
}

void chip_record_free(chip_record *r) {
  if (!r) return;
  free_key_table(r->default_keys);
  free_key_table(r->chip_keys);
  delete r;
}

// Resets every field to that of a default-constructed record but keeps name, arch and both key
// tables.
static void clear_chip_fields(chip_record *r) {
  chip_record blank;
  std::string name = r->name;
  chip_arch arch = r->arch;
  hash_table *defaults = r->default_keys, *keys = r->chip_keys;
  blank.default_keys = blank.chip_keys = nullptr;
  *r = blank;
  r->name = name, r->arch = arch, r->default_keys = defaults, r->chip_keys = keys;
}

static void empty_key_table(hash_table *t) {
  hash_foreach(t, nullptr, free_key_entry);
  hash_clear(t);
}

const char *arch_name(int code) {
  static const char *const names[] = {"QEL12", "QEL14", "QEL14E"};
  return code >= 1 && code <= 3 ? names[code - 1] : nullptr;
}

// A key named in the chip's own section hides all of its default values; the two lists are never
// merged.
static const vector *key_values(const chip_record *r, const char *key) {
  if (const void *v = hash_lookup(r->chip_keys, key)) return static_cast<const vector *>(v);
  return static_cast<const vector *>(hash_lookup(r->default_keys, key));
}

// Null when the key is absent from both scopes or was given only without a value.
const char *chip_key_first(const chip_record *r, const char *key) {
  const vector *v = key_values(r, key);
  return v && vector_count(v) ? static_cast<const char *>(vector_get(v, 0)) : nullptr;
}

// -1 when absent from both scopes and 0 when present with no values, so callers can tell missing
// from empty.
int chip_key_count(const chip_record *r, const char *key) {
  const vector *v = key_values(r, key);
  return v ? static_cast<int>(vector_count(v)) : -1;
}

static bool is_value_separator(char c) { return c == '=' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Skips leading '=' and blanks and takes an optional 0x prefix. The number must end at the
// string's end or a separator: " =0x800" gives 0x800, while "80G" fails.
bool parse_hex_value(const char *text, uint32_t *out) {
  while (*text && is_value_separator(*text)) text++;
  if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && isxdigit(static_cast<unsigned char>(text[2])))
    text += 2;
  if (!isxdigit(static_cast<unsigned char>(*text))) return false;
  char *end;
  *out = static_cast<uint32_t>(strtoul(text, &end, 16));
  return *end == 0 || is_value_separator(*end);  // "80G" is no number
}

// Like parse_hex_value, but it leaves p after the digits and does not check what follows, so it
// can be used inside a range.
static bool read_hex(const char *&p, uint32_t *out) {
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && isxdigit(static_cast<unsigned char>(p[2]))) p += 2;
  if (!isxdigit(static_cast<unsigned char>(*p))) return false;
  char *end;
  *out = static_cast<uint32_t>(strtoul(p, &end, 16));
  p = end;
  return true;
}

bool parse_hex_range(const char **cursor, uint32_t *low, uint32_t *high) {
  const char *p = *cursor;
  if (!p) return false;
  while (*p && is_value_separator(*p)) p++;
  if (!read_hex(p, low)) return false;
  if (*p != '-') return false;
  p++;
  if (!read_hex(p, high) || *low > *high) return false;
  while (*p && is_value_separator(*p)) p++;
  // Anything but a comma after the range ends the list.
  if (*p == ',') {
    *cursor = p + 1;
  } else {
    *cursor = nullptr;
  }
  return true;
}

// Items may carry '+' (add, also the default) or '-' (remove), and a null callback skips that
// kind. "0-1F,-10-17" calls add(0, 0x1F) and then remove(0x10, 0x17). The first malformed item
// returns false after earlier items were handed on, and empty text fails.
bool parse_range_list(const char *text, void *context, void (*add)(void *, uint32_t, uint32_t),
                      void (*remove)(void *, uint32_t, uint32_t)) {
  const char *p = text;
  while (p) {
    while (*p == ' ' || *p == '\t') p++;
    bool minus = *p == '-';
    if (*p == '+' || *p == '-') p++;
    uint32_t low, high;
    if (!parse_hex_range(&p, &low, &high)) return false;
    if (minus) {
      if (remove) remove(context, low, high);
    } else if (add) {
      add(context, low, high);
    }
  }
  return true;
}

// ---- applying keys ---------------------------------------------------------------------

static void range_limit(chip_record *r, const chipdb_reader &rd, const char *text) {
  // Replays of defaults stay silent, as the same lines were reported when first read.
  if (rd.quiet) return;
  std::string t = text;
  if (!r->name.empty()) t += " for chip " + r->name;
  message(919, t, rd.path, rd.line);
}

// RAMBANK keeps up to 32 ranges and each debugger key up to 4. COMMON, CONFIG and IDLOC hold one
// each, and a repeat is reported yet still replaces the earlier range.
static void chip_check_ranges(chip_record *r, const chipdb_reader &rd, int index, uint32_t low, uint32_t high) {
  chip_range range{low, high};
  switch (index) {
    case CHIP_RAMBANK:
      if (r->rambank_count >= 32)
        range_limit(r, rd, "Too many RAM banks defined");
      else
        r->rambank[r->rambank_count++] = range;
      break;
    case CHIP_COMMON:
      if (r->has_common) range_limit(r, rd, "Too many COMMON RAM ranges defined");
      r->has_common = true, r->common = range;
      break;
    case CHIP_CONFIG:
      if (r->has_config) range_limit(r, rd, "Too many CONFIG ranges defined");
      r->has_config = true, r->config = range;
      break;
    case CHIP_IDLOC:
      if (r->has_idloc) range_limit(r, rd, "Too many IDLOC ranges defined");
      r->has_idloc = true, r->idloc = range;
      break;
    case CHIP_MIRROR:
      if (low >= high)
        range_limit(r, rd, "Mirror bank definition must have higher banks mirroring lower banks (Eg: 1->0 not 0->1)");
      else if (low < 32)  // the table has a slot for banks 0..31 only
        r->mirror[low] = static_cast<uint8_t>(high);
      break;
    default: {  // the four debugger keys
      int z = index - CHIP_ZEDO1RAM;
      if (r->zedo_count[z] >= 4)
        range_limit(r, rd, zedo_messages[z]);
      else
        r->zedo[z][r->zedo_count[z]++] = range;
    }
  }
}

// BANKS and SPAREBIT keep only the low 8 bits, so a value of 100 stores 0. FLASH_WRITE also fills
// flash_erase while that is still 0, so a later FLASH_ERASE overrides it and an earlier nonzero
// one is kept.
static void store_number(chip_record *r, int index, uint32_t v) {
  switch (index) {
    case CHIP_ROMSIZE: r->romsize = v; break;
    case CHIP_BANKS: r->banks = static_cast<uint8_t>(v); break;
    case CHIP_EEPROMSIZE: r->eepromsize = v; break;
    case CHIP_DATABANK: r->databank = v; break;
    case CHIP_SPAREBIT: r->sparebit = static_cast<uint8_t>(v); break;
    case CHIP_INTSAVE: r->intsave = v; break;
    case CHIP_OSCCAL: r->osccal = v; break;
    case CHIP_FLASH_READ: r->flash_read = v; break;
    case CHIP_FLASH_WRITE:
      r->flash_write = v;
      if (r->flash_erase == 0) r->flash_erase = v;
      break;
    case CHIP_FLASH_ERASE: r->flash_erase = v; break;
    case CHIP_STACKDEPTH: r->stackdepth = v; break;
    case CHIP_EEPROMADDR: r->eepromaddr = v; break;
  }
}

// Case-insensitive linear search; -1 when the key is not in the table.
static int find_key(const char *key, const char *const *table, int count) {
  for (int i = 0; i < count; i++)
    if (strcasecmp(key, table[i]) == 0) return i;
  return -1;
}

static bool is_known_key(const char *key) {
  return find_key(key, number_keys, CHIP_NUMBER_KEYS) >= 0 || find_key(key, range_keys, CHIP_RANGE_KEYS) >= 0 ||
         find_key(key, text_keys, sizeof text_keys / sizeof *text_keys) >= 0;
}

// A number key takes one hex value, and 1021 is reported when it fails to parse. A range key takes
// a list, where the first bad range (1022) stops the rest but earlier ranges stay applied. Text
// and unknown keys set no field.
static void apply_value(chip_record *r, const chipdb_reader &rd, const char *key, const char *value) {
  int n = find_key(key, number_keys, CHIP_NUMBER_KEYS);
  if (n >= 0) {
    uint32_t v;
    if (!parse_hex_value(value, &v)) {
      if (!rd.quiet) message(1021, key, rd.path, rd.line);
      return;
    }
    store_number(r, n, v);
    if (chip_number_hook) chip_number_hook(r, n, v);
    return;
  }
  int k = find_key(key, range_keys, CHIP_RANGE_KEYS);
  if (k < 0) return;
  const char *cursor = value;
  while (cursor) {
    uint32_t low, high;
    if (!parse_hex_range(&cursor, &low, &high)) {
      if (!rd.quiet) message(1022, key, rd.path, rd.line);
      return;
    }
    chip_check_ranges(r, rd, k, low, high);
    if (chip_range_hook) chip_range_hook(r, k, low, high);
  }
}

// The scope table owns strdup copies of the key and the values. A repeated key appends to its
// list, and a key with no value still gets an entry, which makes chip_key_count 0 rather than -1.
static void keep_value(hash_table *t, const char *key, const char *value) {
  vector *values = static_cast<vector *>(hash_lookup(t, key));
  if (!values) {
    values = vector_new_size(4);
    hash_insert(t, strdup(key), values);
  }
  if (*value) vector_push(values, strdup(value));
}

// One key line of a scope: checked, applied to the record's fields, kept as text.
static void chip_apply_key(chip_record *r, const chipdb_reader &rd, hash_table *scope, const char *key,
                           const char *value) {
  // An unknown key is reported yet still kept, so chip_key_first can read it.
  if (!is_known_key(key)) message(1020, key, rd.path, rd.line);
  if (*value) apply_value(r, rd, key, value);
  keep_value(scope, key, value);
}

// Stack depth, bank size and page size for each architecture; an unknown one leaves the fields as
// they are.
static void set_arch_values(chip_record *r) {
  switch (r->arch) {
    case ARCH_QEL12: r->stackdepth = 1, r->bank_size = 32, r->page_size = 512; break;
    case ARCH_QEL14: r->stackdepth = 7, r->bank_size = 128, r->page_size = 2048; break;
    case ARCH_QEL14E: r->stackdepth = 15, r->bank_size = 128, r->page_size = 2048; break;
    default: break;
  }
}

// ARCH of one scope; `given` tells whether the scope had one already.
static void chip_set_arch(chip_record *r, const chipdb_reader &rd, bool &given, const char *value, chip_arch &out) {
  // A second ARCH in one scope is reported as 816 but still applied. An empty value (1024) leaves
  // out unchanged yet counts as given.
  if (given) message(816, rd.path, rd.line);
  given = true;
  if (!*value) {
    message(1024, rd.path, rd.line);
    return;
  }
  out = ARCH_UNKNOWN;
  // Any value other than arch_name's three names is reported as 1025 and becomes ARCH_UNKNOWN.
  for (int a = 1; a <= 3; a++)
    if (strcasecmp(value, arch_name(a)) == 0) out = static_cast<chip_arch>(a);
  if (out == ARCH_UNKNOWN) message(1025, value, rd.path, rd.line);
  r->arch = out;
  // This overwrites stackdepth, so an ARCH line after a STACKDEPTH line of the same scope discards
  // that depth.
  set_arch_values(r);
}

// ---- after a chip's keys -------------------------------------------------------------

static int32_t interrupt_strategy(const chip_record *r) {
  // QEL12 chips get 0 whatever their layout.
  if (r->arch == ARCH_QEL12) return 0;
  unsigned n = r->rambank_count;
  // every_bank stays true when the first RAM bank's start offset within 128 lies inside every
  // bank's offsets, and BANKS exceeds neither the number of ranges nor the bank number of the last
  // range's start plus one.
  bool every_bank = true;
  if (n) {
    uint32_t first = r->rambank[0].low % 128;
    for (unsigned i = 0; i < n; i++)
      if (first < r->rambank[i].low % 128 || first > r->rambank[i].high % 128) every_bank = false;
    if (r->banks > n || r->banks > (r->rambank[n - 1].low >> 7) + 1) every_bank = false;
  }
  // The rules are tried in order, and -1 means none applied. Take RAMBANK 20-7F,A0-FF with
  // BANKS=2, no COMMON and SPAREBIT 0: the offset 0x20 lies in 0x20..0x7F for both ranges, and
  // 0xA0>>7 plus one is 2. So every_bank holds and s is 3, and with only two ranges it does not
  // become 6.
  int32_t s;
  if (r->has_common && r->banks && n && r->common.low <= r->rambank[0].low && r->common.high > r->rambank[0].low)
    s = 1;
  else if (r->has_common && r->banks && n && r->common.high == r->rambank[0].high)
    s = 2;
  else if (r->sparebit == 0 && (every_bank || r->intsave))
    s = 3;
  else if (r->sparebit)
    s = 4;
  else if (r->romsize <= 0x800)
    s = 5;
  else
    s = -1;
  if (s == 3 && r->banks == 2 && n >= 3) s = 6;
  return s;
}

// An expected count of -1 accepts any count of a present key. On a mismatch a specific message may
// come first, then 1018 with both counts always follows: ROMSIZE given twice gives 1019 and then
// 1018 with 2 and 1.
static void chip_check_key_count(chip_record *r, const chipdb_reader &rd, bool required, int expected,
                                 const char *key) {
  int count = chip_key_count(r, key);
  if (count < 0) {
    if (required) message(1015, key, rd.path, rd.line);
    return;
  }
  if (expected < 0 || count == expected) return;
  if (count == 0)
    message(1016, key, rd.path, rd.line);
  else if (expected == 0)
    message(1017, key, rd.path, rd.line);
  else if (count >= 2 && expected == 1)
    message(1019, key, rd.path, rd.line);
  message(1018, key, count == 1 ? "" : "s", count, expected, rd.path, rd.line);
}

static void chip_read_keys(chip_record *r, const chipdb_reader &rd) {
  // These read the stored text, so a chip's own key hides the default.
  if (const char *id = chip_key_first(r, "PROCID")) r->processor_id = id;
  if (const char *ft = chip_key_first(r, "FLASHTYPE")) {
    r->flash_type = FLASH_TYPE_UNKNOWN;
    for (int i = 0; i < 4; i++)
      if (strcmp(ft, flash_type_names[i]) == 0) r->flash_type = static_cast<uint8_t>(i);
    if (r->flash_type == FLASH_TYPE_UNKNOWN) range_limit(r, rd, "Unknown FLASHTYPE");
  } else {
    r->flash_type = FLASH_TYPE_NONE;
  }
  r->interrupt_strategy = interrupt_strategy(r);
  if (r->interrupt_strategy == -1) range_limit(r, rd, "Unable to determine interrupt strategy");
  chip_check_key_count(r, rd, true, 1, "ROMSIZE");
  chip_check_key_count(r, rd, true, 1, "BANKS");
  // RAMBANK must appear in some scope, any number of times.
  chip_check_key_count(r, rd, true, -1, "RAMBANK");
  for (const char *key : {"COMMON", "EEPROMSIZE", "EEPROMADDR", "DATABANK", "SPAREBIT", "INTSAVE", "OSCCAL",
                          "FLASH_READ", "FLASH_WRITE", "FLASH_ERASE"})
    chip_check_key_count(r, rd, false, 1, key);
  // The debugger range counts go back to zero once the chip is read.
  memset(r->zedo_count, 0, sizeof r->zedo_count);
  // These fill in only fields left at 0. With an unknown architecture set_arch_values changes
  // nothing, so the fields stay 0.
  if (r->stackdepth == 0) set_arch_values(r);
  if (r->bank_size == 0) {  // a chip-supplied STACKDEPTH still needs the geometry
    uint32_t depth = r->stackdepth;
    set_arch_values(r);
    r->stackdepth = depth;
  }
  // Used only when no EEPROMADDR gave a nonzero address.
  if (r->eepromaddr == 0) r->eepromaddr = r->arch == ARCH_QEL14E ? 0xF000 : 0x2100;
}

// ---- the file ------------------------------------------------------------------------

static bool read_lines(const std::string &path, std::vector<std::string> &lines) {
  // Lines are split on '\n' only and cut to their first 255 characters; a '\r' stays and is
  // treated as a blank later. A last line without '\n' is kept too, and only a failing fopen
  // returns false.
  FILE *f = fopen(path.c_str(), "r");
  if (!f) return false;
  std::string line;
  int c;
  while ((c = fgetc(f)) != EOF) {
    if (c == '\n') {
      lines.push_back(line.substr(0, 255));
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  if (!line.empty()) lines.push_back(line.substr(0, 255));
  fclose(f);
  return true;
}

static const char *skip_blanks(const char *p) {
  while (*p == ' ' || *p == '\t' || *p == '\r') p++;
  return p;
}

// Skips empty lines and lines starting with '#'.
static bool ignored_line(const char *p) { return *p == 0 || *p == '#' || *p == '\n' || *p == '\r'; }

// KEY=VALUE, KEY:VALUE or KEY VALUE; the value is one token.
static void split_key_line(const char *p, std::string &key, std::string &value) {
  // The value stops at the first blank, '=' or ':', and the rest of the line is dropped. "ROMSIZE
  // = 800 # x" gives ROMSIZE and 800, but "RAMBANK=20-7F, A0-FF" keeps only "20-7F,", whose empty
  // second item is reported as 1022.
  const char *k = p;
  while (*p && !strchr("=: \t\r\n", *p)) p++;
  key.assign(k, p);
  while (*p && strchr("=: \t\r", *p)) p++;
  const char *v = p;
  while (*p && !strchr("=: \t\r\n", *p)) p++;
  value.assign(v, p);
}

// Reads the key lines from `start` up to the next section header into `scope`; an ARCH
// line sets `arch`. Returns the index of the header, or the number of lines.
static size_t read_key_lines(chip_record *r, chipdb_reader &rd, const std::vector<std::string> &lines, size_t start,
                             hash_table *scope, bool &arch_given, chip_arch &arch) {
  size_t i = start;
  for (; i < lines.size(); i++) {
    // One-based, for messages.
    rd.line = static_cast<int>(i) + 1;
    const char *p = skip_blanks(lines[i].c_str());
    // A '[' after blanks starts the next section and ends this scope.
    if (*p == '[') break;
    if (ignored_line(p)) continue;
    std::string key, value;
    split_key_line(p, key, value);
    // ARCH is never stored in the scope table, so chip_key_count never sees it.
    if (strcasecmp(key.c_str(), "ARCH") == 0)
      chip_set_arch(r, rd, arch_given, value.c_str(), arch);
    else
      chip_apply_key(r, rd, scope, key.c_str(), value.c_str());
  }
  return i;
}


// The section name of a "[" line; empty when there is none.
static std::string section_name(const char *p) {
  // A missing ']' takes the rest of the line. Only trailing blanks are trimmed: "[ab12 ]" gives
  // "ab12", while "[ ab12]" keeps its leading blank.
  p++;
  const char *end = strchr(p, ']');
  std::string name = end ? std::string(p, end) : std::string(p);
  while (!name.empty() && strchr(" \t\r", name.back())) name.pop_back();
  return name;
}

static bool ends_with_nocase(const std::string &s, const std::string &tail) {
  // The string must be strictly longer than tail, so a section named exactly tail is no suffix
  // match.
  return s.size() > tail.size() && strcasecmp(s.c_str() + s.size() - tail.size(), tail.c_str()) == 0;
}

// context carries the record and the reader, and each stored default value is applied again.
static int reapply_default(void *context, const void *key, void *data) {
  auto *args = static_cast<std::pair<chip_record *, chipdb_reader *> *>(context);
  vector *values = static_cast<vector *>(data);
  for (uint32_t i = 0; i < vector_count(values); i++)
    apply_value(args->first, *args->second, static_cast<const char *>(key),
                static_cast<const char *>(vector_get(values, i)));
  return 0;
}

// Reads the section that starts after line index `header` into r; returns the index of
// the line that ends it.
static size_t read_section(chip_record *r, chipdb_reader &rd, const std::vector<std::string> &lines, size_t header,
                           chip_arch default_arch, bool default_arch_given) {
  // The order matters: fields are cleared, the default architecture's values are set, the defaults
  // are replayed, and only then are the chip's own lines applied. So a chip's own values override
  // the defaults, and nothing carries over from the previous section.
  clear_chip_fields(r);
  empty_key_table(r->chip_keys);
  r->name = section_name(skip_blanks(lines[header].c_str()));
  r->arch = default_arch;
  set_arch_values(r);
  // Defaults fill the fields of every chip, looked up or enumerated alike.
  rd.quiet = true;
  std::pair<chip_record *, chipdb_reader *> args(r, &rd);
  hash_foreach(r->default_keys, &args, reapply_default);
  rd.quiet = false;
  bool arch_given = false;
  chip_arch chip_arch_value = default_arch;
  size_t i = read_key_lines(r, rd, lines, header + 1, r->chip_keys, arch_given, chip_arch_value);
  // i indexes the next header, so as a one-based number it names the section's last line.
  rd.line = static_cast<int>(i);
  // Without ARCH in either scope, the architecture is left unknown.
  if (!arch_given && !default_arch_given) {
    message(1026, rd.path, rd.line);
    r->arch = ARCH_UNKNOWN;
  }
  chip_read_keys(r, rd);
  return i;
}

chip_record *chipdb_lookup(const std::string &path, const std::string &name, void *context, chip_callback callback) {
  // With neither a name nor a callback, there is nothing to select.
  if (name.empty() && !callback) return nullptr;
  chipdb_reader rd;
  rd.path = path;
  std::vector<std::string> lines;
  // An unreadable file gives 141 and a file without lines gives 920; both return null.
  if (!read_lines(path, lines)) {
    message(141, "chip info", path);
    return nullptr;
  }
  if (lines.empty()) {
    message(920, path);
    return nullptr;
  }
  chip_record *r = chip_record_new();
  chip_arch default_arch = ARCH_UNKNOWN;
  bool default_arch_given = false;
  size_t suffix_header = 0;
  int suffix_matches = 0;
  // Defaults: the key lines before the first section.
  size_t i = read_key_lines(r, rd, lines, 0, r->default_keys, default_arch_given, default_arch);
  while (i < lines.size()) {
    rd.line = static_cast<int>(i) + 1;
    std::string section = section_name(skip_blanks(lines[i].c_str()));
    if (section.empty()) message(1024, rd.path, rd.line);
    // With a callback every section is read; otherwise only a case-insensitive exact name match
    // is.
    bool selected = callback ? true : strcasecmp(section.c_str(), name.c_str()) == 0;
    if (!selected) {
      // A name that ends more than one section is ambiguous, unless one section has
      // exactly that name, wherever it stands.
      if (!callback && !section.empty() && ends_with_nocase(section, name) && ++suffix_matches == 1)
        suffix_header = i;
      // Skips the unselected section's lines up to the next header.
      for (i++; i < lines.size() && *skip_blanks(lines[i].c_str()) != '['; i++) {
      }
      continue;
    }
    // In lookup mode the first exact match is returned at once, whatever suffix matches came
    // before it.
    i = read_section(r, rd, lines, i, default_arch, default_arch_given);
    if (!callback) return r;
    // Every section reuses the same record, which is freed at the end, so a callback must copy
    // what it needs before returning; true stops the walk.
    if (callback(context, r)) break;
  }
  // Without an exact match, one suffix match is taken: "q84" finds section "xq84" unless another
  // section also ends in "q84".
  if (!callback && suffix_matches == 1) {
    read_section(r, rd, lines, suffix_header, default_arch, default_arch_given);
    return r;
  }
  // Enumeration always ends here, freeing the record.
  chip_record_free(r);
  return nullptr;
}

chip_record *chip_find(const std::string &path, const std::string &name) {
  chip_record *r = chipdb_lookup(path, name, nullptr, nullptr);
  // Any null result lands here, so this follows the file messages of chipdb_lookup too.
  if (!r) message(922, name, path);
  return r;
}

void chipdb_enumerate(const std::string &path, void *context, chip_callback callback) {
  // An empty name with a callback selects every section; the result is always null.
  chipdb_lookup(path, "", context, callback);
}
