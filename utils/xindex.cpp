// xindex: the paged cross-reference listing. It reads the cross-reference files that the
// parser (and the assembler) append to, and lists every symbol in byte order with the
// files and lines where it is defined or used.
//
//   xindex [-F<prefix>] [-H<heading>] [-L<lines>] [-O<file>] [-P<columns>] [-S<stoplist>]
//          [-X<prefix>] [--edf=<file>] [--disl=<list>] [--emax=<n>] [--ver] input ...
//
// Input lines: "~<file>" makes the file current, "#<symbol> <line>" records a definition
// and "<symbol> <line>" a use, at that line of the current file.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "alert.h"
#include "osdep.h"
#include "outfile.h"
#include "program.h"
#include "registry.h"
#include "getargs.h"

const char *const component_word = "xindex";

void exit_program(int status) {
  fflush(stdout);
  fflush(stderr);
  exit(status);
}

namespace {

// ---- the name table ----

enum : uint8_t { KIND_FILE = 0, KIND_SYMBOL = 1 };
enum : uint8_t { SYMBOL_STOPPED = 4 };
enum : uint8_t { REF_DEFINITION = 8 };

struct xref_symbol;

// Line numbers keep 32 bits: a generated source can be longer than 65535 lines.
struct xref_ref {
  uint32_t line;
  xref_symbol *file;
  uint8_t flags;
};

struct xref_symbol {
  const char *name;
  xref_ref *refs;
  uint32_t count, capacity;
  xref_symbol *chain;
  uint8_t kind;
  uint8_t flags;
  bool refs_dropped;  // 674 was reported
};

constexpr uint32_t table_chains = 16001;
constexpr uint32_t table_entries = 16000;
constexpr uint32_t refs_step = 20;
constexpr uint32_t refs_most_before_growing = 5415;

// Allocations cut from 32 KiB chunks; larger ones stand alone. Nothing is given back
// before the program ends. Requests are rounded to 8 bytes, so that every block can
// hold pointers.
constexpr size_t chunk_size = 32768;
char *chunk_rest = nullptr;
size_t chunk_left = 0;

void *xref_alloc(size_t size) {
  size = (size + 7) & ~static_cast<size_t>(7);
  if (size > chunk_size) {
    void *p = calloc(1, size);
    if (!p) message(157, size);
    return p;
  }
  if (size > chunk_left) {
    chunk_rest = static_cast<char *>(calloc(1, chunk_size));
    if (!chunk_rest) message(157, chunk_size);
    chunk_left = chunk_size;
  }
  void *p = chunk_rest;
  chunk_rest += size;
  chunk_left -= size;
  return p;
}

uint32_t xref_hash(const char *name) {
  uint32_t h = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(name); *p; p++) h = 2 * h + *p;
  return h % table_chains;
}

struct name_table {
  std::vector<xref_symbol *> chains = std::vector<xref_symbol *>(table_chains, nullptr);
  uint32_t entries = 0;
  bool full_reported = false;
  size_t longest_symbol = 0, longest_file = 0;
} names;

// The entry of that name and kind, made when absent; null when the table is full.
xref_symbol *enter(const std::string &name, uint8_t kind) {
  uint32_t h = xref_hash(name.c_str());
  for (xref_symbol *s = names.chains[h]; s; s = s->chain)
    if (s->kind == kind && name == s->name) return s;
  if (names.entries >= table_entries) {
    if (!names.full_reported) message(309);
    names.full_reported = true;
    return nullptr;
  }
  names.entries++;
  auto *s = static_cast<xref_symbol *>(xref_alloc(sizeof(xref_symbol)));
  char *text = static_cast<char *>(xref_alloc(name.size() + 1));
  memcpy(text, name.c_str(), name.size() + 1);
  *s = xref_symbol{text, nullptr, 0, 0, names.chains[h], kind, 0, false};
  names.chains[h] = s;
  return s;
}

void add_reference(xref_symbol *s, uint32_t line, xref_symbol *file, uint8_t flags) {
  if (s->count > 0) {
    xref_ref &last = s->refs[s->count - 1];
    if (last.file == file && last.line == line) {
      last.flags |= flags;
      return;
    }
  }
  if (s->count == s->capacity) {
    if (s->count > refs_most_before_growing) {
      if (!s->refs_dropped) message(674, s->name);
      s->refs_dropped = true;
      return;
    }
    uint32_t capacity = s->capacity + refs_step;
    auto *refs = static_cast<xref_ref *>(xref_alloc(capacity * sizeof(xref_ref)));
    if (s->count) memcpy(refs, s->refs, s->count * sizeof(xref_ref));
    s->refs = refs;
    s->capacity = capacity;
  }
  s->refs[s->count++] = xref_ref{line, file, flags};
}

// ---- options ----

struct xindex_options {
  std::vector<std::string> file_prefixes;    // -F
  std::vector<std::string> symbol_prefixes;  // -X
  std::string heading;
  bool have_heading = false;
  long page_length = 66;
  long page_width = 80;
  std::string output;
  std::vector<std::string> inputs;
  std::vector<std::string> stop_lists;  // read too, so never the output
} opt;

// A digit in the prefix stands for any digit.
bool begins_with_pattern(const char *name, const std::string &prefix) {
  for (size_t i = 0; i < prefix.size(); i++) {
    unsigned char p = static_cast<unsigned char>(prefix[i]), c = static_cast<unsigned char>(name[i]);
    if (!c) return false;
    if (isdigit(p) ? !isdigit(c) : p != c) return false;
  }
  return true;
}

bool positive_number(const char *text, long &value) {
  char *end = nullptr;
  errno = 0;
  long n = strtol(text, &end, 10);
  if (!isdigit(static_cast<unsigned char>(*text)) || *end || errno == ERANGE || n < 1) return false;
  value = n;
  return true;
}

void read_stop_list(const char *path) {
  FILE *f = fopen(path, "r");
  if (!f) {
    fprintf(stderr, "Can't open stoplist file %s\n", path);
    return;
  }
  std::string word;
  for (int c;;) {
    c = getc(f);
    if (c == EOF || isspace(c)) {
      if (!word.empty())
        if (xref_symbol *s = enter(word, KIND_SYMBOL)) s->flags |= SYMBOL_STOPPED;
      word.clear();
      if (c == EOF) break;
    } else {
      word += static_cast<char>(c);
    }
  }
  fclose(f);
}

void unrecognized(const char *arg) { fprintf(stderr, "Unrecognized switch %s\n", arg); }

void take_option(const char *arg) {
  const char *rest = arg + 2;
  switch (toupper(static_cast<unsigned char>(arg[1]))) {
    case 'F': opt.file_prefixes.push_back(rest); break;
    case 'H': opt.heading = rest, opt.have_heading = true; break;
    case 'L': if (!positive_number(rest, opt.page_length)) unrecognized(arg); break;
    case 'O': opt.output = rest; break;
    case 'P': if (!positive_number(rest, opt.page_width)) unrecognized(arg); break;
    case 'S': read_stop_list(rest), opt.stop_lists.push_back(rest); break;
    case 'X': opt.symbol_prefixes.push_back(rest); break;
    default: unrecognized(arg);
  }
}

void read_options(int argc, char **argv) {
  for (int i = 1; i < argc; i++) {
    const char *a = argv[i];
    if (take_common_pass_option(a, true)) continue;
    if (a[0] == '-' && a[1] && a[1] != '-') {
      take_option(a);
    } else if (a[0] == '-') {
      unrecognized(a);
    } else {
      opt.inputs.push_back(a);
    }
  }
}

// ---- reading ----

struct reader_state {
  xref_symbol *file = nullptr;  // the current file
  bool ignoring = false;        // the current file is under an -F prefix
};

bool file_ignored(const std::string &name) {
  for (const std::string &p : opt.file_prefixes)
    if (prefix_is(name.c_str(), p.c_str())) return true;
  return false;
}

// "<symbol> <line>": the symbol ends at the first white space. A line whose number is not
// a decimal that fits 32 bits records nothing.
bool split_reference(const std::string &text, std::string &symbol, uint32_t &line) {
  size_t end = 0;
  while (end < text.size() && !isspace(static_cast<unsigned char>(text[end]))) end++;
  size_t digits = end;
  while (digits < text.size() && isspace(static_cast<unsigned char>(text[digits]))) digits++;
  if (end == 0 || digits == text.size() || !isdigit(static_cast<unsigned char>(text[digits]))) return false;
  uint64_t n = 0;
  for (size_t i = digits; i < text.size() && isdigit(static_cast<unsigned char>(text[i])); i++) {
    n = n * 10 + static_cast<unsigned>(text[i] - '0');
    if (n > UINT32_MAX) return false;
  }
  symbol = text.substr(0, end);
  line = static_cast<uint32_t>(n);
  return true;
}

void take_line(const std::string &text, reader_state &r) {
  if (text.empty()) return;
  if (text[0] == '~') {
    std::string name = text.substr(1);
    r.ignoring = file_ignored(name);
    if (r.ignoring) return;
    r.file = enter(name, KIND_FILE);
    if (name.size() > names.longest_file) names.longest_file = name.size();
    return;
  }
  if (r.ignoring) return;
  bool definition = text[0] == '#';
  std::string symbol;
  uint32_t line = 0;
  if (!split_reference(definition ? text.substr(1) : text, symbol, line)) return;
  if (!r.file) {
    r.file = enter("", KIND_FILE);  // references before any file line
    if (!r.file) return;
  }
  xref_symbol *s = enter(symbol, KIND_SYMBOL);
  if (!s) return;
  if (symbol.size() > names.longest_symbol) names.longest_symbol = symbol.size();
  add_reference(s, line, r.file, definition ? REF_DEFINITION : 0);
}

// Lines of any length are read whole: nothing is cut and nothing overflows.
void read_input(const std::string &path) {
  FILE *f = open_input_file(path, "input", "r");
  if (!f) return;
  reader_state r;
  std::string line;
  for (int c;;) {
    c = getc(f);
    if (c == EOF || c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      take_line(line, r);
      line.clear();
      if (c == EOF) break;
    } else {
      line += static_cast<char>(c);
    }
  }
  fclose(f);
}

// ---- the listing ----

class page_writer {
 public:
  explicit page_writer(FILE *out) : out_(out) {}

  void put(const std::string &text) {
    open_page();
    fputs(text.c_str(), out_);
  }
  void newline() {
    open_page();
    fputc('\n', out_);
    if (++lines_ >= opt.page_length - 5) end_page();
  }
  void finish() {
    if (page_open_) end_page();
  }

 private:
  void open_page() {
    if (page_open_) return;
    page_open_ = true;
    page_++;
    long field = opt.page_width - static_cast<long>(opt.heading.size()) - 38;
    if (field < 0) field = 0;
    fprintf(out_, "\n\nCross reference listing: %s%*s %3d\n\n\n", opt.heading.c_str(), static_cast<int>(field), "Page",
            page_);
    lines_ = 5;
  }
  void end_page() {
    fputc('\f', out_);
    page_open_ = false;
  }

  FILE *out_;
  bool page_open_ = false;
  int page_ = 0;
  long lines_ = 0;
};

std::string padded(const char *text, size_t width) {
  std::string s = text;
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

bool listed(const xref_symbol *s) {
  if (s->kind != KIND_SYMBOL || (s->flags & SYMBOL_STOPPED) || s->count == 0) return false;
  for (const std::string &p : opt.symbol_prefixes)
    if (begins_with_pattern(s->name, p)) return false;
  return true;
}

int compare_refs(const xref_ref &a, const xref_ref &b) {
  int c = strcmp(a.file->name, b.file->name);
  if (c) return c;
  return a.line < b.line ? -1 : a.line > b.line;
}

void list_symbol(page_writer &w, xref_symbol *s) {
  std::vector<xref_ref> refs(s->refs, s->refs + s->count);
  std::stable_sort(refs.begin(), refs.end(), [](const xref_ref &a, const xref_ref &b) { return compare_refs(a, b) < 0; });
  // A line of one file that was recorded more than once is shown once, a definition if
  // any of them was one.
  std::vector<xref_ref> merged;
  for (const xref_ref &r : refs)
    if (!merged.empty() && compare_refs(merged.back(), r) == 0)
      merged.back().flags |= r.flags;
    else
      merged.push_back(r);

  size_t name_width = names.longest_symbol + 2, file_width = names.longest_file + 2;
  long column_of_refs = static_cast<long>(name_width + file_width);
  w.put(padded(s->name, name_width));
  const xref_symbol *file = nullptr;
  long width = 0;
  bool refs_on_line = false;
  for (const xref_ref &r : merged) {
    if (r.file != file) {
      if (file) w.newline(), w.put(std::string(name_width, ' '));
      w.put(padded(r.file->name, file_width));
      file = r.file;
      width = column_of_refs;
      refs_on_line = false;
    } else if (refs_on_line && width + 8 > opt.page_width) {
      w.newline();
      w.put(std::string(static_cast<size_t>(column_of_refs), ' '));
      width = column_of_refs;
    }
    char text[16];
    int n = snprintf(text, sizeof text, "%5" PRIu32 "%c", r.line, (r.flags & REF_DEFINITION) ? '#' : ' ');
    w.put(text);
    width += n;
    refs_on_line = true;
  }
  w.newline();
}

void write_listing(FILE *out) {
  std::vector<xref_symbol *> all;
  for (xref_symbol *head : names.chains)
    for (xref_symbol *s = head; s; s = s->chain) all.push_back(s);
  std::stable_sort(all.begin(), all.end(), [](const xref_symbol *a, const xref_symbol *b) {
    return strcmp(a->name, b->name) < 0;
  });
  page_writer w(out);
  bool first = true;
  for (xref_symbol *s : all) {
    if (!listed(s)) continue;
    if (!first) w.newline();
    first = false;
    list_symbol(w, s);
  }
  w.finish();
}

}  // namespace


const char usage_text[] =
    "usage: xindex [options] input_file...\n"
    "The cross-reference listing of the parser's records.\n"
    "  -O<file>              the output (default standard output)\n"
    "  -S<file>              a stop list of words never listed\n"
    "  -H<text>              the heading\n"
    "  -L<n>                 page length in lines (default 66)\n"
    "  -P<n>                 page width in columns (default 80)\n"
    "  -F<prefix>            ignore references made in files whose names begin so\n"
    "  -X<prefix>            leave out symbols that begin so\n"
    PASS_OPTIONS_HELP;

int main(int argc, char **argv) {
  if (answer_help(argc, argv, usage_text)) return 0;
  read_options(argc, argv);
  if (opt.inputs.empty()) {
    fputs("Usage: xindex [-Ooutfile] [-Sstoplist] input_file ...\n", stderr);
    return 1;
  }
  if (!opt.have_heading) opt.heading = opt.inputs.front();
  for (const std::string &input : opt.inputs) read_input(input);
  // The output is made only once every input is read, and never over one of them; an
  // input that could not be read fails the run with no output made.
  if (have_errors()) exit_program(1);
  std::vector<std::string> read = opt.inputs;
  read.insert(read.end(), opt.stop_lists.begin(), opt.stop_lists.end());
  refuse_outputs_that_are_inputs(read, {opt.output});
  FILE *out = stdout;
  if (!opt.output.empty() && !(out = open_output_file(opt.output, "output", "w"))) exit_program(1);
  write_listing(out);
  if (out != stdout)
    close_output_file(out);
  else if (ferror(out) | fflush(out))
    message(413, "standard output");
  exit_program(have_errors() ? 1 : 0);
}
