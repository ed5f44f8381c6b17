// The debug model: every reader adds what it finds here and every writer puts out the
// whole of it. Source files, symbols, line records, segments, psects and data blocks, in
// the order they were added; file and segment indexes are 1-based, 0 meaning none. After
// the inputs are read the model is completed once (complete_model) and then only read.
// The symbolic-debug scope tree of the .sdb files hangs beside it (sdbread.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sym_symbol;
struct sym_line;
struct symvert_sym_psect;

struct sym_file {
  std::string name;
  std::vector<sym_symbol *> symbols;  // made by complete_model, in list order
  uint32_t symbol_count = 0;          // counted as symbols are added
  std::vector<sym_line *> lines;      // made by complete_model, by line, address, end
  uint32_t line_count = 0;
  int index = 0;
  int output_number = 0;
};

enum : uint32_t { SYMF_ABSOLUTE = 1, SYMF_LOCAL = 2 };

struct sym_symbol {
  int file = 0;
  uint32_t value = 0;
  symvert_sym_psect *psect = nullptr;
  int segment = 0;
  uint32_t flags = 0;
  std::string name;
};

struct sym_line {
  int file = 0;
  uint32_t address = 0;
  uint32_t end_address = 0;
  int segment = 0;
  int kind = 0;
  uint32_t line = 0;
};

struct sym_segment {
  uint32_t space = 0;
  uint32_t address = 0;
  uint32_t load_address = 0;
  uint32_t size = 0;
  std::string name;
};

// The bounds that the own symbol format's __L, __H, __B and __I lines give.
enum : unsigned { PSECT_LOW = 1, PSECT_HIGH = 2, PSECT_BASE = 4, PSECT_INIT = 8 };

struct symvert_sym_psect {
  uint32_t low = 0, high = 0, base = 0, init = 0;
  std::string name;
  // What a writer needs to put the bounds back as they were read: which bounds were
  // given, the segment (class) entry they named, and how many symbols the list held
  // when the psect was first met.
  unsigned given = 0;
  int segment = 0;
  size_t symbol_position = 0;
};

struct data_block {
  uint32_t address = 0;
  std::vector<uint8_t> bytes;
  int segment = 0;  // 0 until placed
  uint32_t length() const { return static_cast<uint32_t>(bytes.size()); }
};

// name_hash: one leading "_" skipped when something follows it; then h = c + 4h from the
// last character to the first.
uint32_t name_hash(const std::string &name);
struct name_hasher {
  size_t operator()(const std::string &s) const { return name_hash(s); }
};

struct debug_model {
  std::vector<std::unique_ptr<sym_file>> files;
  std::vector<std::unique_ptr<sym_symbol>> symbols;
  std::vector<std::unique_ptr<sym_line>> lines;
  std::vector<std::unique_ptr<sym_segment>> segments;
  std::vector<std::unique_ptr<symvert_sym_psect>> psects;
  std::vector<std::unique_ptr<data_block>> blocks;

  bool have_start = false;
  uint32_t start_address = 0;  // the program's start, from the hex formats

  // First added wins in every table.
  std::unordered_map<std::string, sym_symbol *, name_hasher> by_name;
  std::unordered_map<uint32_t, sym_symbol *> by_value;
  std::unordered_map<std::string, int, name_hasher> by_file_name;  // key folded to lower case
};
extern debug_model model;
void reset_model();  // an empty model (start-up, tests)

int add_file(const std::string &name);
sym_symbol *add_symbol(const std::string &name, uint32_t value, int segment, int file, uint32_t flags);
sym_line *add_line(uint32_t line, uint32_t address, int segment, int file, int kind);
int add_segment(const std::string &name, uint32_t address, uint32_t size, uint32_t load_address, uint32_t space);
symvert_sym_psect *add_psect(const std::string &name, uint32_t low, uint32_t high, uint32_t base, uint32_t init);
data_block *add_data_block(uint32_t address, const uint8_t *bytes, size_t length, int segment);

sym_symbol *symvert_find_symbol(const std::string &name);
sym_symbol *symvert_find_symbol_at(uint32_t value);
sym_file *find_file(const std::string &name);
sym_file *file_at(int index);          // none for 0 or beyond the list
sym_segment *segment_at(int index);    // the same for segments
sym_symbol *find_file_symbol(const std::string &file_name, const std::string &symbol_name);
bool symbol_location(const std::string &name, uint32_t &value, int &segment);
bool file_symbol_location(const std::string &file_name, const std::string &symbol_name, uint32_t &value, int &segment);
symvert_sym_psect *find_psect(const std::string &name);
sym_segment *find_segment(const std::string &name);
int find_segment_index(const std::string &name);  // 0 when none
int segment_index_of(uint32_t address, uint32_t space, uint32_t word_size);
sym_segment *segment_space_entry(const sym_segment &segment);

// How many bytes of the hex data one address of the segment covers: 2 for the code
// classes of a word-addressed machine (a program word is two bytes of the image), else 1.
uint32_t segment_address_unit(int index);
// A machine address of segment index (a symbol's or a line record's) as a byte address of
// the memory image: what the ELF sections, symbols and DWARF all give.
uint32_t image_address(uint32_t value, int index);

// Line ends, per-file arrays, data blocks merged and placed in their segments; with
// verbosity the report on standard error.
void complete_model();
