/*
 * Collects option words from three sources joined in this order: the product's _OPTIONS
 * environment variable, a .<product>_OPTIONS file in the current directory, and the command line,
 * which standard input or an @file can replace. separate_files moves every word not starting with
 * '-' into the file list. The table is sorted by descending order, and each row in turn consumes
 * all of its matching words through option_apply. option_apply counts the occurrence, checks the
 * argument rules and dispatches on the row's kind to a handler, keyword parser, number or range
 * parser. Words no row claims are reported, and the files reach the callback last.
 */
#include "qvopt.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "alert.h"
#include "alloc.h"
#include "chipdb.h"
#include "getargs.h"
#include "osdep.h"

// Hook for help output, called with the table and the first option word when that word asks for
// help; if it is left null, the run still returns 1 but prints nothing.
void (*option_help_printer)(option_row *table, const char *argument);

namespace {

const size_t options_file_limit = 16383;

bool is_long_name(const char *name) { return name && name[0] && name[1]; }

size_t table_length(const option_row *table) {
  size_t n = 0;
  while (table[n].order) n++;
  return n;
}

void append_words(std::vector<std::string> &words, const arg_vector &v) {
  for (size_t i = 1; i < v.args.size(); i++) words.push_back(v.args[i]);
}

void gather_environment(std::vector<std::string> &words, const char *product) {
  std::string name = str_format("%s_OPTIONS", product);
  if (const char *value = getenv(name.c_str())) append_words(words, read_args(value, product));
}

void gather_options_file(std::vector<std::string> &words, const char *product) {
  std::string name = str_format(".%s_OPTIONS", product);
  FILE *f = fopen(name.c_str(), "r");
  if (!f) return;
  // The buffer is sized to the limit and then shrunk to what fread returned, so a longer file is
  // cut at 16383 bytes.
  std::string text(options_file_limit, '\0');
  text.resize(fread(text.data(), 1, options_file_limit, f));
  fclose(f);
  // Line ends become blanks so the whole file parses as one argument string.
  for (char &c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (!text.empty()) append_words(words, read_args(text.c_str(), product));
}

// The command line, or what replaces it: standard input when there are no arguments, the
// first @file otherwise (the other words of the command line are dropped).
void gather_command_line(std::vector<std::string> &words, int argc, char **argv, const char *product) {
  if (argc <= 1) {
    append_words(words, read_args(nullptr, product));
    return;
  }
  for (int i = 1; i < argc; i++) {
    if (argv[i][0] != '@') continue;
    const char *file = argv[i] + 1;
    if (!*file) {
      message(931);
      continue;  // no file to read: the word is dropped and the search goes on
    }
    // Standard input is redirected to the file so that read_args(nullptr) reads from it; if the
    // file cannot be opened, message 141 is given and no command-line words are gathered at all.
    if (!freopen(file, "r", stdin)) {
      message(141, "command", file);
      return;
    }
    append_words(words, read_args(nullptr, product));
    return;
  }
  for (int i = 1; i < argc; i++) words.push_back(argv[i]);
}

// Returns a pointer into path's own buffer, just past the last '\\', '/' or ':', so it is valid
// only while path lives: "C:dir/a.c" gives "a.c".
const char *last_component(const std::string &path) {
  const char *p = path.c_str();
  const char *tail = p;
  for (; *p; p++)
    if (*p == '\\' || *p == '/' || *p == ':') tail = p + 1;
  return tail;
}

// A name given again is reported once, against its first file: an input named a thousand
// times is one fault, not one per pair.
void separate_files(std::vector<std::string> &words, std::vector<std::string> &files) {
  std::vector<std::string> options;
  // Keyed by the upper-cased last component, so "src/Main.c" and "lib\\MAIN.C" count as the same
  // name.
  std::map<std::string, std::pair<std::string, bool>> first_by_name;  // upper-case name: first file, reported
  for (const std::string &w : words) {
    if (!w.empty() && w[0] == '-') {
      options.push_back(w);
      continue;
    }
    auto [entry, is_new] = first_by_name.try_emplace(str_upper(last_component(w)), w, false);
    // Only the second sighting reports; the flag silences the third and later ones. Every file is
    // still kept in the list.
    if (!is_new && !entry->second.second) {
      message(1296, w, entry->second.first);
      entry->second.second = true;
    }
    files.push_back(w);
  }
  words.swap(options);
}

// For example "--chip=HELP": a dash word whose text after its first '=' reads help in any case.
bool is_help_request(const std::string &word) {
  size_t eq = word.find('=');
  return !word.empty() && word[0] == '-' && eq != std::string::npos && strcasecmp(word.c_str() + eq + 1, "help") == 0;
}

// Whether the word is an occurrence of the named row; *argument receives its argument
// (null when none).
bool word_matches(const option_row *row, const std::string &word, const char **argument) {
  if (!is_long_name(row->name)) {
    // Short row: the letter after the dash matches in either case, and the rest of the word is the
    // argument, so "-Dfoo" gives "foo" and "-D" gives none. "--" words never match a short row.
    // row->name must be non-null, which holds because nameless rows are applied directly by
    // qelc_parse_options.
    if (word.size() < 2 || word[1] == '-' || tolower(static_cast<unsigned char>(word[1])) !=
                                                 tolower(static_cast<unsigned char>(row->name[0])))
      return false;
    *argument = word.size() > 2 ? word.c_str() + 2 : nullptr;
    return true;
  }
  if (word.size() < 3 || word[1] != '-') return false;
  size_t eq = word.find('=');
  // Long row: the name runs to the first '='; "--opt=val" gives "val", while "--opt" and "--opt="
  // give no argument.
  std::string name = word.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
  if (strcasecmp(name.c_str(), row->name) != 0) return false;
  *argument = eq != std::string::npos && eq + 1 < word.size() ? word.c_str() + eq + 1 : nullptr;
  return true;
}

// Applies every occurrence of the row; true when a stopping row was applied.
bool apply_named_row(option_row *row, std::vector<std::string> &words) {
  for (size_t i = 0; i < words.size();) {
    const std::string &w = words[i];
    // Bare "-" and "--" are dropped by the first row pass that meets them, so they never reach the
    // unmatched-word report.
    if (w == "-" || w == "--") {
      words.erase(words.begin() + static_cast<long>(i));
      continue;
    }
    const char *argument;
    if (!word_matches(row, w, &argument)) {
      i++;
      continue;
    }
    // argument points into the word about to be erased, so it is copied first.
    std::string kept = argument ? argument : "";
    bool has_argument = argument != nullptr;
    words.erase(words.begin() + static_cast<long>(i));
    // i is not advanced, because after the erase the next word sits at i. A stopping row returns
    // at once and leaves any later occurrences unapplied.
    if (option_apply(row, has_argument ? kept.c_str() : nullptr)) return true;
  }
  return false;
}

// Leading blanks, a sign and digits, wrapping in 32 bits; no digits give 0.
uint32_t decimal_value(const char *text) {
  if (!text) return 0;
  while (*text == ' ' || *text == '\t') text++;
  bool negative = *text == '-';
  if (*text == '-' || *text == '+') text++;
  uint32_t v = 0;
  while (isdigit(static_cast<unsigned char>(*text))) v = v * 10 + static_cast<uint32_t>(*text++ - '0');
  // "-3" gives 0u - 3 = 4294967293; "  12x" gives 12.
  return negative ? 0u - v : v;
}

// True for an empty text or one made only of blanks, '=', ',' and '-', which apply_hex_ranges
// treats as giving no ranges.
bool holds_no_word(const char *text) {
  for (; *text; text++)
    if (!strchr(" \t\n\r=,-", *text)) return false;
  return true;
}

void apply_hex_ranges(option_row *row, const char *argument) {
  if (holds_no_word(argument)) return;
  const char *cursor = argument;
  // Loops while parse_hex_range leaves the cursor non-null; a failed range reports 929 and stops,
  // and ranges already added stay.
  while (cursor) {
    uint32_t low, high;
    if (!parse_hex_range(&cursor, &low, &high)) {
      message(929, option_display_name(row));
      return;
    }
    if (row->add_ranges) row->add_ranges(row, low, high);
  }
}

void apply_exact_keyword(option_row *row, const char *argument) {
  uint32_t value = 0;
  if (argument) {
    // The keyword list ends at the first entry with null aliases. No argument, or an unknown one
    // after message 923, stores 0.
    option_keyword *k = row->keywords;
    while (k && k->aliases && !option_alias_match(k->aliases, argument)) k++;
    if (k && k->aliases)
      value = k->value;
    else
      message(923, argument);
  }
  if (row->value) *row->value = value;
}

void copy_extra(option_keyword *k, const char *keyword, const char *colon) {
  if (!k->extra || !k->extra_size) {
    message(1313, keyword, colon);
    return;
  }
  // Truncates to the buffer: with extra_size 4, "abcdef" is stored as "abc" plus the terminator.
  size_t n = std::min(strlen(colon), k->extra_size - 1);
  memcpy(k->extra, colon, n);
  k->extra[n] = 0;
}

// The value that one keyword token stands for; 0 after message 923.
uint32_t keyword_value(int mode, std::string keyword, const char *colon, option_keyword *keywords) {
  char sign = '+';
  for (option_keyword *k = keywords; k && k->aliases; k++) {
    if (mode == 1 && !keyword.empty() && (keyword[0] == '+' || keyword[0] == '-')) {
      sign = keyword[0];
      keyword.erase(0, 1);
    }
    // A matched keyword gives its value, or 0 when a '-' sign was stripped in mode 1. all, none
    // and default are tested only after the first keyword fails to match, so with an empty keyword
    // list they are reported as unknown.
    if (option_alias_match(k->aliases, keyword.c_str())) {
      if (colon) copy_extra(k, keyword.c_str(), colon);
      return sign == '+' ? k->value : 0;
    }
    if (mode == 1 && strcasecmp(keyword.c_str(), "all") == 0) return ~0u;
    if (mode == 1 && strcasecmp(keyword.c_str(), "none") == 0) return 0;
    if (strcasecmp(keyword.c_str(), "default") == 0) return option_keyword_defaults(keywords);
  }
  message(923, keyword);
  return 0;
}

}  // namespace

// ---- rows ----

option_row *option_find(option_row *table, int32_t id) {
  for (option_row *r = table; r->order; r++)
    if (r->id == id) return r;
  return nullptr;
}

option_row *option_find_by_name(option_row *table, const char *name) {
  for (option_row *r = table; r->order; r++)
    if (r->name && strcasecmp(r->name, name) == 0) return r;
  return nullptr;
}

void option_sort_table(option_row *table) {
  // Descending order, and stable, so rows of equal order keep their table order; the terminator
  // stays last because table_length stops before it.
  std::stable_sort(table, table + table_length(table),
                   [](const option_row &a, const option_row &b) { return a.order > b.order; });
}

bool option_is_long(const option_row *row) { return is_long_name(row->name); }

const char *option_display_name(const option_row *row) {
  // Static buffer: each call overwrites the previous result. A row named D shows as "-D", one
  // named chip as "--chip".
  static char buffer[64];
  snprintf(buffer, sizeof buffer, "%s%s", option_is_long(row) ? "--" : "-", row->name ? row->name : "");
  return buffer;
}

int32_t option_id(const option_row *row) { return row->id; }
uint32_t option_count(const option_row *row) { return row->count; }
bool option_takes_argument(const option_row *row) { return row->flags & (OPT_ARG_REQUIRED | OPT_ARG_OPTIONAL); }

option_keyword *option_keyword_by_value(option_keyword *keywords, uint32_t value) {
  for (option_keyword *k = keywords; k && k->aliases; k++)
    if (k->value == value) return k;
  return nullptr;
}

uint32_t option_keyword_defaults(const option_keyword *keywords) {
  uint32_t v = 0;
  for (const option_keyword *k = keywords; k && k->aliases; k++)
    if (k->flags & KEYWORD_DEFAULT) v |= k->value;
  return v;
}

// Besides storing the value, this flags each single-bit keyword as a default exactly when its bit
// is set, so option_reset_default and the default keyword give the same value back. Value 5 flags
// the keywords worth 1 and 4 and unflags the one worth 2; keywords worth several bits keep their
// flags.
void option_set_bits(option_row *row, uint32_t value) {
  if (row->value) *row->value = value;
  for (int b = 0; b < 32; b++) {
    option_keyword *k = option_keyword_by_value(row->keywords, 1u << b);
    if (!k) continue;
    if (value & (1u << b))
      k->flags |= KEYWORD_DEFAULT;
    else
      k->flags &= ~KEYWORD_DEFAULT;
  }
}

void option_reset_default(option_row *row) {
  if (row->value) *row->value = option_keyword_defaults(row->keywords);
}

// Aliases are separated by ';' and must match the whole word, ignoring case: "on;yes" matches
// "YES" but not "ye".
bool option_alias_match(const char *aliases, const char *word) {
  for (const char *p = aliases; p;) {
    const char *end = strchr(p, ';');
    size_t n = end ? static_cast<size_t>(end - p) : strlen(p);
    if (strlen(word) == n && strncasecmp(p, word, n) == 0) return true;
    p = end ? end + 1 : nullptr;
  }
  return false;
}

void option_parse_keywords(int mode, const char *argument, option_keyword *keywords, option_row *row) {
  uint32_t dummy = 0;
  uint32_t *target = row->value ? row->value : &dummy;
  // count is 1 on the first occurrence because option_apply increments it first. That occurrence
  // replaces the value unless its argument begins with '+', '-' or ','. With defaults 0x3 and x
  // worth 4, "x" gives 0x4 and "+x" gives 0x7, and no argument clears the value. Later occurrences
  // build on the current value.
  if (row->count == 1) {
    if (!argument) {
      *target = 0;
      return;
    }
    if (!strchr("-+,", argument[0]) || !argument[0]) *target = 0;
  }
  if (!argument) return;
  std::string copy = argument;
  char *save = nullptr;
  // Tokens are split on commas and newlines, and text after a ':' goes to the keyword's extra
  // buffer; mode 2 uses only the first token.
  for (char *token = strtok_r(copy.data(), ",\n", &save); token; token = strtok_r(nullptr, ",\n", &save)) {
    char *colon = strchr(token, ':');
    if (colon) *colon++ = 0;
    char op = 0;
    if (mode == 1 && (token[0] == '+' || token[0] == '-')) op = *token++;
    uint32_t value = keyword_value(mode, token, colon, keywords);
    if (op == '+') {
      *target |= value;
    } else if (op == '-') {
      *target &= ~value;
    } else if (mode == 2) {
      *target = value;
      break;
    } else {
      *target |= value;
    }
    if (mode == 2) break;
  }
}

uint32_t option_apply(option_row *row, const char *argument) {
  // Argument and repeat faults are reported, but the row is still counted and applied.
  if ((row->flags & OPT_ARG_REQUIRED) && !argument) message(924, option_display_name(row));
  if (!(row->flags & (OPT_ARG_REQUIRED | OPT_ARG_OPTIONAL)) && argument) message(925, option_display_name(row));
  if ((row->flags & OPT_ONCE) && row->count) message(926, option_display_name(row));
  row->count++;
  switch (row->kind) {
    case KIND_HANDLER:
      if (row->handler) row->handler(row, argument);
      break;
    case KIND_KEYWORD_SET:
    case KIND_KEYWORD_SET3:
      option_parse_keywords(1, argument, row->keywords, row);
      break;
    case KIND_KEYWORD_ONE:
      option_parse_keywords(2, argument, row->keywords, row);
      break;
    case KIND_KEYWORD_EXACT:
      apply_exact_keyword(row, argument);
      break;
    case KIND_SET_ONE:
      if (row->value) *row->value = 1;
      break;
    case KIND_COUNT:
      if (row->value) ++*row->value;
      break;
    case KIND_DECIMAL:
      if (row->value) *row->value = decimal_value(argument);
      break;
    case KIND_HEX: {
      if (!argument) break;
      uint32_t value = 0;
      if (!parse_hex_value(argument, &value)) {
        message(928, option_display_name(row));
        value = 0;
      }
      if (row->hex_handler) row->hex_handler(row, value);
      break;
    }
    case KIND_HEX_RANGES:
      if (argument) apply_hex_ranges(row, argument);
      break;
    case KIND_RANGE_LIST:
      if (argument && !parse_range_list(argument, row, row->add_ranges, row->reserve_ranges))
        message(930, option_display_name(row));
      break;
  }
  // Nonzero when the row carries OPT_STOP, which makes the callers stop and return.
  return row->flags & OPT_STOP;
}

// Accepts hex items of the form [+|-]low-high separated by commas: "+100-1FF,-200-2FF" calls
// add(0x100,0x1FF) and then reserve(0x200,0x2FF). Returns false on any other character, on an
// empty text or when low > high; handlers already called for earlier items are not undone.
bool parse_range_list(const char *text, option_row *row, option_range_handler add, option_range_handler reserve) {
  int state = 0;
  char sign = '+';
  std::string low, high;
  for (const char *p = text;; p++) {
    char c = *p;
    bool hex = isxdigit(static_cast<unsigned char>(c));
    switch (state) {
      case 0:
        if (c == '+' || c == '-') {
          sign = c, state = 1;
          continue;
        }
        [[fallthrough]];
      case 1:
        if (!hex) return false;
        low.assign(1, c), state = 2;
        continue;
      case 2:
        if (c == '-') {
          state = 3;
        } else if (hex) {
          low += c;
        } else {
          return false;
        }
        continue;
      case 3:
        if (!hex) return false;
        high.assign(1, c), state = 4;
        continue;
      case 4:
        if (hex) {
          high += c;
          continue;
        }
        if (c != ',' && c != 0) return false;
        uint32_t lo = static_cast<uint32_t>(strtoul(low.c_str(), nullptr, 16));
        uint32_t hi = static_cast<uint32_t>(strtoul(high.c_str(), nullptr, 16));
        if (lo > hi) return false;
        option_range_handler h = sign == '+' ? add : reserve;
        if (h) h(row, lo, hi);
        if (c == 0) return true;
        state = 0;
        continue;
    }
  }
}

// ---- the whole run ----

int qelc_parse_options(option_row *table, int argc, char **argv, void (*file_callback)(const char *file),
                       const char *product_word) {
  std::vector<std::string> words, files;
  gather_environment(words, product_word);
  gather_options_file(words, product_word);
  gather_command_line(words, argc, argv, product_word);
  separate_files(words, files);

  if (!words.empty() && is_help_request(words[0])) {
    if (option_help_printer) option_help_printer(table, words[0].c_str());
    return 1;
  }

  option_sort_table(table);
  // Nameless rows take no word and are applied once each, with no argument.
  for (option_row *row = table; row->order; row++) {
    if (!row->name) {
      if (option_apply(row, nullptr)) return 1;
    } else if (apply_named_row(row, words)) {
      return 1;
    }
  }
  // Whatever no row claimed is reported with message 168. Files reach the callback only after all
  // options, and never when help or a stopping row has returned 1.
  for (const std::string &w : words) message(168, w);
  for (const std::string &f : files)
    if (file_callback) file_callback(f.c_str());
  return 0;
}
