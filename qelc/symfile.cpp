// The symbol file: "%segments" and "%locals" start sections; other lines of the first
// section are symbols "name value [load-offset] class". The tables hash the names in 100
// buckets (h = 2h + c over the bytes taken unsigned, so names with bytes above 127 land
// in a bucket inside the table); their key lists run bucket by bucket in chain order.
#include "symfile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "alert.h"
#include "outfile.h"

namespace {

// Built from the __L, __H and __B symbols: low and bank are their values, and size is high minus
// low whichever of the two comes first.
struct symfile_psect {
  std::string name, class_text;
  uint32_t low = 0, bank = 0, size = 0;
  int bound_state = 0;  // 0 none seen, 1 low seen first, 2 high seen first
};

struct symfile_symbol {
  std::string name, class_text;
  uint32_t value = 0, load_offset = 0;
  symfile_psect *psect = nullptr;
};

struct symfile_function {
  std::string name, class_text;
  uint32_t end = 0;
};

constexpr size_t bucket_count = 100;

// Example: "ab" gives 2*97+98 = 292, so bucket 92.
uint32_t name_hash(const std::string &name) {
  uint32_t h = 0;
  for (unsigned char c : name) h = 2 * h + c;
  return h % bucket_count;
}

// The buckets own the entries. keys only changes in make_keys and clear, so entries inserted after
// make_keys are missing from it until it runs again.
template <class T> struct name_table {
  std::vector<std::unique_ptr<T>> buckets[bucket_count];
  std::vector<T *> keys;
  int index = -1, state = 0;

  T *find(const std::string &name) const {
    for (const auto &e : buckets[name_hash(name)])
      if (e->name == name) return e.get();
    return nullptr;
  }
  T *insert(std::unique_ptr<T> e) {  // null when the name is present
    if (find(e->name)) return nullptr;
    auto &b = buckets[name_hash(e->name)];
    b.push_back(std::move(e));
    return b.back().get();
  }
  void make_keys() {
    keys.clear();
    for (auto &b : buckets)
      for (auto &e : b) keys.push_back(e.get());
  }
  void clear() {
    for (auto &b : buckets) b.clear();
    keys.clear();
    index = -1, state = 0;
  }
  // With two keys, the first call with 1 returns the first name (state 1), the second returns the
  // second name and sets state 2, and every later call returns null until a 0 rewinds.
  const char *iterate(int command) {
    if (command == 0) {
      index = -1, state = 0;
      return nullptr;
    }
    if (command != 1) {
      message_printf("Unknown iterator command (%d)", command);
      return nullptr;
    }
    if (state == 2 || keys.empty()) {
      state = 2;
      return nullptr;
    }
    index++;
    state = index + 1 >= static_cast<int>(keys.size()) ? 2 : 1;
    return keys[static_cast<size_t>(index)]->name.c_str();
  }
};

name_table<symfile_symbol> symbol_table;
name_table<symfile_psect> psect_table;
std::vector<symfile_function> functions;
uint32_t function_total;
int section;

std::vector<std::string> words_of(const char *line) {
  std::vector<std::string> words;
  const char *p = line;
  while (*p) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r') p++;
    if (!*p) break;
    const char *start = p;
    while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r') p++;
    words.emplace_back(start, p);
  }
  return words;
}

uint32_t hex_of(const std::string &w) { return static_cast<uint32_t>(strtoul(w.c_str(), nullptr, 16)); }

// Optional minus, one or more hexadecimal digits, nothing after.
bool is_number_word(const std::string &w) {
  // A lone "-" is rejected, because no digit follows it.
  size_t i = w[0] == '-' ? 1 : 0;
  if (i >= w.size()) return false;
  for (; i < w.size(); i++)
    if (!isxdigit(static_cast<unsigned char>(w[i]))) return false;
  return true;
}

// Example: __Ltext 100 then __Htext 180 gives low 0x100 and size 0x80. The reverse order first
// sets size 0x180, and the low then subtracts 0x100. The class comes from the first bound symbol
// seen.
void update_psects(symfile_symbol *s) {
  char kind = s->name[2];
  std::string name = s->name.substr(3);
  symfile_psect *p = psect_table.find(name);
  if (!p) {
    auto fresh = std::make_unique<symfile_psect>();
    fresh->name = name;
    fresh->class_text = s->class_text;
    p = psect_table.insert(std::move(fresh));
  }
  if (kind == 'L') {
    if (p->bound_state == 1) message_printf("Error (update_psects): found two low psect symbols for %s", name.c_str());
    p->low = s->value;
    if (p->bound_state == 0) p->bound_state = 1;
    else if (p->bound_state == 2) p->size -= p->low;
  } else if (kind == 'H') {
    if (p->bound_state == 0) p->size = s->value, p->bound_state = 2;
    else if (p->bound_state == 1) p->size = s->value - p->low;
    else {
      p->size = s->value;
      message_printf("Error (update_psects): found two high psect symbols for %s", name.c_str());
    }
  } else {
    p->bank = s->value;
  }
}

bool is_bound_name(const std::string &n) {
  return n.size() > 3 && n[0] == '_' && n[1] == '_' && (n[2] == 'L' || n[2] == 'H' || n[2] == 'B');
}

void process_symbol(const std::vector<std::string> &w) {
  auto s = std::make_unique<symfile_symbol>();
  s->name = w[0];
  if (w.size() > 1) s->value = hex_of(w[1]);
  // A hexadecimal third word in a line of four or more is the load offset, and the class follows
  // it. "_main 1A 0 CODE" gives offset 0 and class CODE, while "_x 20 BANK0" gives class BANK0.
  if (w.size() > 3 && is_number_word(w[2])) {
    s->load_offset = hex_of(w[2]);
    s->class_text = w[3];
  } else if (w.size() > 2) {
    s->class_text = w[2];
  }
  if (is_bound_name(s->name)) s->load_offset = 0;
  symfile_symbol *in = symbol_table.insert(std::move(s));
  // A repeated name keeps its first definition, and its repeat is neither a psect bound nor a
  // function.
  if (!in) {
    message_printf("Error (process_line): symbol (%s) redefined in file", w[0].c_str());
    return;
  }
  if (is_bound_name(in->name)) update_psects(in);
  // The eight characters of "__end_of" are dropped, so "__end_of_main" records function "_main",
  // ending at its value.
  if (in->name.compare(0, 8, "__end_of") == 0)
    functions.push_back({in->name.substr(8), in->class_text, in->value});
}

void process_line(const char *line) {
  std::vector<std::string> w = words_of(line);
  if (w.empty()) return;
  // Once either header is seen, section is nonzero and no later line is taken as a symbol.
  if (w[0].compare(0, 9, "%segments") == 0) {
    section = 1;
    return;
  }
  if (w[0].compare(0, 7, "%locals") == 0) {
    section = 2;
    return;
  }
  if (section == 0) process_symbol(w);  // segments are not needed by the driver's queries
}

// Runs over the key lists, so it needs make_keys first. A non-bound symbol takes the first psect
// in key order with a nonzero size whose range low..low+size, upper end included, holds its value.
void assign_psects() {
  for (symfile_symbol *s : symbol_table.keys) {
    if (is_bound_name(s->name)) {
      s->psect = psect_table.find(s->name.substr(3));
      continue;
    }
    for (symfile_psect *p : psect_table.keys)
      if (p->size != 0 && p->low <= s->value && s->value <= p->low + p->size) {
        s->psect = p;
        break;
      }
  }
}

// A funclist that cannot be made is reported; the tables stay usable.
void write_funclist() {
  FILE *f = open_output_file("funclist", "function list", "w");
  function_total = 0;
  for (const symfile_function &fn : functions) {
    // The start is the value of the symbol with the function's name, or 0 when absent. The size is
    // the unsigned difference from the __end_of value, and the total is kept even when no file
    // opened.
    uint32_t start = symt_value(fn.name), size = fn.end - start;
    function_total += size;
    if (f)
      fprintf(f, "%s: %s, %lu %lu %lu\n", fn.name.c_str(), fn.class_text.c_str(), static_cast<unsigned long>(start),
              static_cast<unsigned long>(symt_load_offset(fn.name)), static_cast<unsigned long>(size));
  }
  if (!f) return;
  fprintf(f, "Total: %lu", static_cast<unsigned long>(function_total));
  close_output_file(f);
}

}  // namespace

// Leaves section as it is; only symfile_init resets it, so read again only after symfile_init.
void symfile_clear() {
  symbol_table.clear();
  psect_table.clear();
  functions.clear();
  function_total = 0;
}

void symfile_init() {
  symfile_clear();
  section = 0;
}

// A line longer than the buffer reaches process_line in pieces. The key lists are rebuilt before
// psects are assigned and before iteration or counting can use them.
int read_symbol_file(const std::string &path) {
  FILE *f = fopen(path.c_str(), "r");
  if (!f) return 0;
  char line[1024];
  while (fgets(line, sizeof line, f)) process_line(line);
  fclose(f);
  symbol_table.make_keys();
  psect_table.make_keys();
  assign_psects();
  write_funclist();
  return 1;
}

uint32_t psect_size(const std::string &name) {
  const symfile_psect *p = psect_table.find(name);
  return p ? p->size : 0;
}
bool psect_exists(const std::string &name) { return psect_table.find(name) != nullptr; }
uint32_t psect_low(const std::string &name) {
  const symfile_psect *p = psect_table.find(name);
  return p ? p->low : 0;
}
bool symt_has(const std::string &name) { return symbol_table.find(name) != nullptr; }
uint32_t symt_value(const std::string &name) {
  const symfile_symbol *s = symbol_table.find(name);
  return s ? s->value : 0;
}
uint32_t symt_load_offset(const std::string &name) {
  const symfile_symbol *s = symbol_table.find(name);
  return s ? s->load_offset : 0;
}
const char *symt_psect_of(const std::string &name) {
  const symfile_symbol *s = symbol_table.find(name);
  return s && s->psect ? s->psect->name.c_str() : nullptr;
}
// Counts the key list, so this is 0 until a read completes.
uint32_t symt_count() { return static_cast<uint32_t>(symbol_table.keys.size()); }
uint32_t symt_function_count() { return static_cast<uint32_t>(functions.size()); }
uint32_t symt_function_total() { return function_total; }
const char *symt_iterate(int command) { return symbol_table.iterate(command); }
const char *psect_iterate(int command) { return psect_table.iterate(command); }
