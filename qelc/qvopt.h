// The table-driven option engine of the driver. It gathers the words of the environment
// variable <W>_OPTIONS, of the file .<W>_OPTIONS in the current directory and of the
// command line (or standard input, or an @file that replaces the whole command line),
// moves the input files aside, and applies the rows of an option table in the order of
// their order numbers. A row is a named option (-X or --name) or an unnamed step that
// runs once at its place; steps let the driver interleave its start-up work with the
// options.
//
// Order: higher first, compared as unsigned numbers, so negative orders come before all
// others (-2, then -5, then -11, then 9995 and down). Rows of equal order run in the
// order in which they stand in the table (the sort is stable).
#pragma once
#include <cstddef>
#include <cstdint>

struct option_row;

typedef void (*option_handler)(option_row *row, const char *argument);  // steps get null
typedef void (*option_value_handler)(option_row *row, uint32_t value);
typedef void (*option_range_handler)(option_row *row, uint32_t low, uint32_t high);

enum : uint32_t {
  OPT_ARG_REQUIRED = 0x1,
  OPT_ARG_OPTIONAL = 0x2,
  OPT_ONCE = 0x4,
  OPT_STOP = 0x100,  // processing ends after this row has been applied
};

enum option_kind : uint32_t {
  KIND_HANDLER = 0,       // the handler is called
  KIND_KEYWORD_SET = 1,   // a set of keyword bits
  KIND_KEYWORD_ONE = 2,   // one keyword of a list
  KIND_KEYWORD_SET3 = 3,  // a set of keyword bits (listed without all/none)
  KIND_KEYWORD_EXACT = 4, // exactly one keyword; unknown stores 0
  KIND_SET_ONE = 5,       // the value becomes 1
  KIND_COUNT = 6,         // the value counts the occurrences
  KIND_DECIMAL = 7,       // a decimal number
  KIND_HEX = 8,           // a hexadecimal number passed to the value handler
  KIND_HEX_RANGES = 9,    // lo-hi,... passed to the add handler pair by pair
  KIND_RANGE_LIST = 10,   // [+|-]lo-hi,...: "+" ranges to add, "-" ranges to reserve
};

enum : uint32_t { KEYWORD_DEFAULT = 1 };

struct option_keyword {
  uint32_t value;       // the bits (sets) or the whole value (one keyword)
  const char *aliases;  // names separated by ';', matched ignoring case; null ends the table
  const char *help;
  char *extra;          // receives the text after ':' (as in oscval:40); null when none
  uint32_t flags;       // KEYWORD_DEFAULT
  size_t extra_size;    // room in extra, the terminating zero included
};

struct option_help {
  const char *title;
  const char *text;  // lines separated by '\n'
};

struct option_row {
  int32_t id;         // 0 for steps
  const char *name;   // null: a step; one character: -X; more: --name
  uint32_t order;     // 0 ends the table
  uint32_t flags;
  option_kind kind;
  uint32_t *value;    // kinds 1 to 7
  option_handler handler;            // kind 0
  option_value_handler hex_handler;  // kind 8
  option_range_handler add_ranges;   // kinds 9 and 10
  option_range_handler reserve_ranges;  // kind 10
  option_keyword *keywords;          // kinds 1 to 4
  const option_help *help;           // not listed by --help when null
  uint32_t count;     // occurrences applied so far
};

// Answers "--<option>=help" and "--help=<option>"; set by the driver (null: nothing).
extern void (*option_help_printer)(option_row *table, const char *argument);

// 0 when every row was processed; 1 when a stopping row was applied or a help request
// answered (the caller then ends with status 0). file_callback gets each input file in
// command order after the last row.
int qelc_parse_options(option_row *table, int argc, char **argv, void (*file_callback)(const char *file),
                       const char *product_word);

option_row *option_find(option_row *table, int32_t id);
option_row *option_find_by_name(option_row *table, const char *name);
// The table sorted for processing (the engine does it on its first call).
void option_sort_table(option_row *table);

// Stores value and marks as default exactly the one-bit keywords whose bit it holds.
void option_set_bits(option_row *row, uint32_t value);
uint32_t option_keyword_defaults(const option_keyword *keywords);
void option_reset_default(option_row *row);
option_keyword *option_keyword_by_value(option_keyword *keywords, uint32_t value);

// "-X" or "--name", in one shared buffer that the next call overwrites.
const char *option_display_name(const option_row *row);
bool option_is_long(const option_row *row);
int32_t option_id(const option_row *row);
uint32_t option_count(const option_row *row);
bool option_takes_argument(const option_row *row);

// Applies one occurrence; returns the row's flags & OPT_STOP.
uint32_t option_apply(option_row *row, const char *argument);
void option_parse_keywords(int mode, const char *argument, option_keyword *keywords, option_row *row);
bool option_alias_match(const char *aliases, const char *word);

// [+|-]lo-hi{,[+|-]lo-hi}: a range without a sign of its own takes the sign of the range
// before it ("+" at first). Ranges handled before a failure stay in effect.
bool parse_range_list(const char *text, option_row *row, option_range_handler add, option_range_handler reserve);
