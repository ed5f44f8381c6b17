#include "asmout.h"

#include <strings.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <set>

#include "hash.h"
#include "paging.h"
#include "progmodel.h"
#include "qel12lines.h"
#include "regions.h"
#include "settings.h"
#include "symbols.h"

bool output_suppressed = false;
void (*string_table_hook)() = nullptr;
void (*asm_line_sink)(const char *text) = [](const char *text) { fputs(text, stdout); };

bool temporaries_named = false;
bool module_without_main = false;
bool tables_in_own_class = false;

bool other_modules_share_program() {
  return module_without_main || linked_with_other_modules || (extern_name_list && hash_count(extern_name_list)) ||
         (extra_call_list && hash_count(extra_call_list));
}

namespace {

std::string line;  // the line being built

struct code_psect_desc {
  const char *name;   // may hold one %u
  const char *flags;
};
// By kind; row 0 unused.
constexpr uint32_t QEL12_ONE_PAGE = 512;
const code_psect_desc code_psects[] = {
    {"", ""},
    {"text%u", "local,class=CODE,delta=2"},
    {"maintext", "local,class=CODE,delta=2"},
    // The absolute psects are global: the linker places them by name at the address
    // that their <name>_absaddr symbol gives the driver.
    {"abstext", "class=CODE,delta=2"},
    {"strings", "class=CODE,delta=2,reloc=256"},
    {"intentry", "class=CODE,delta=2"},
    {"swtext%u", "local,class=CODE,delta=2"},
    {"functab", "class=CODE,delta=2,reloc=256"},
    {"jmp_tab", "class=ENTRY,delta=2"},
    {"strings", "class=ENTRY,delta=2,reloc=256"},
    {"absconst", "class=CODE,delta=2"},
    {"functab", "class=ENTRY,delta=2"},
    {"stringtext%u", "class=CODE,delta=2"},
};

struct psect_request {
  int32_t kind = PSK_NONE;
  std::string name;
  std::string flags;
};

psect_request asked, written;
bool have_asked = false;
std::set<std::string> seen;  // psects already opened in this file
uint32_t text_number = 0, swtext_number = 0, stringtext_number = 0;

bool is_12bit() { return chip_params.family == 1; }

// The psect of the part of the function's code being written, when it has parts.
std::string code_part_psect;

bool is_start_function(const cg_symbol *f) { return f && f->name == "_main"; }
bool is_absolute(const cg_symbol *s) { return s && (s->flags & SF_ABSOLUTE); }

std::string format_name(const char *format, uint32_t number) {
  char buffer[64];
  snprintf(buffer, sizeof buffer, format, number);
  return buffer;
}

void replace_class(std::string &flags, const char *cls) {
  size_t at = flags.find("class=");
  if (at == std::string::npos) return;
  size_t end = flags.find(',', at);
  flags.replace(at + 6, (end == std::string::npos ? flags.size() : end) - at - 6, cls);
}

// The concrete psect for a code kind, with the choices made per function.
psect_request resolve(int32_t kind) {
  const cg_symbol *f = cur_function;
  if (kind == PSK_TEXT && !code_part_psect.empty()) {
    psect_request r;
    r.kind = PSK_TEXT;
    r.name = code_part_psect;
    r.flags = code_psects[PSK_TEXT].flags;
    return r;
  }
  if (kind == PSK_TEXT) {
    if (is_12bit() && !f) kind = PSK_JMPTAB;
    else if (is_absolute(f)) kind = PSK_ABSTEXT;
    else if (is_start_function(f)) kind = PSK_MAINTEXT;
    else if (is_interrupt_function(f) && (cg_flags & CGF_QEL14E)) kind = PSK_INTENTRY;
  }
  if (kind == PSK_STRINGS && is_12bit()) kind = PSK_STRINGS12;
  if (kind == PSK_FUNCTAB && is_12bit()) kind = PSK_FUNCTAB12;
  psect_request r;
  r.kind = kind;
  r.flags = code_psects[kind].flags;
  // A one-page QEL12 chip has its only 256-word boundary in ENTRY at word 0, which the
  // reset code holds: there the tables go anywhere in ENTRY, whose one range (the first
  // half of the page, where stringdir's movwf pc reaches) they cannot cross, and stringdir
  // in front keeps every table's low address from 0.
  if (kind == PSK_STRINGS12 && chip_params.rom_size <= QEL12_ONE_PAGE) r.flags = "class=ENTRY,delta=2";
  // Every module of the program adds its part to the one table, which a pointer's low
  // byte must reach as a whole: the linker refuses a longer one.
  if (kind == PSK_FUNCTAB && other_modules_share_program()) r.flags += ",size=100h";
  switch (kind) {
    case PSK_TEXT: r.name = format_name(code_psects[kind].name, text_number); break;
    case PSK_SWTEXT: r.name = format_name(code_psects[kind].name, swtext_number); break;
    case PSK_STRINGTEXT: r.name = format_name(code_psects[kind].name, stringtext_number); break;
    case PSK_ABSTEXT: r.name = (f ? f->name : std::string("abs")) + "_text"; break;
    default: r.name = code_psects[kind].name; break;
  }
  // The psect pragma renames a code psect: a function's text psect is the one that a
  // pragma before it named; another psect is renamed by a mapping that the pragmas of
  // the function's source file gave for its name (a numbered name by its stem). A
  // renamed psect is the program's to place: not local.
  std::string key = code_psects[kind].name;
  if (size_t at = key.find("%u"); at != std::string::npos) key.erase(at, 2);
  std::string mapped;
  if (kind == PSK_TEXT) {
    if (f && text_psect_of(f)) mapped = *text_psect_of(f);
  } else if (kind != PSK_ABSTEXT && kind != PSK_ABSCONST) {
    const char *saved = cur_file;
    if (f && f->file) cur_file = f->file;
    mapped = psect_name(key);
    cur_file = saved;
  }
  if (!mapped.empty() && mapped != key) {
    r.name = mapped;
    if (r.flags.rfind("local,", 0) == 0) r.flags.erase(0, 6);
  } else if (module_without_main && kind == PSK_STRINGS && chip_params.family != FAMILY_QEL12) {
    // The module's table, reached through its own access routine, lies apart from the
    // main module's within 256 words of its own. QEL12's tables all share one block of
    // the entry psect's first 256 words, which the linker places by name: each module's
    // part has its own routine there, which reaches every module's tables by their low
    // address.
    r.flags = "local," + r.flags;
  }
  // In a program of such modules the tables lie apart from the code (ATABLES), first in
  // the first page, and each module's routine lies beside its tables.
  if (kind == PSK_STRINGS && tables_in_own_class && (mapped.empty() || mapped == key)) replace_class(r.flags, "ATABLES");
  // main stays in CODE on QEL12 as well: it is reached by a jump, and a call reaches the
  // other functions through their jumps in the entry psect.
  return r;
}

// A skip instruction waits until the instruction it guards is written: lines that must
// go in front of that instruction (bank selection) go in front of the skip as well, or
// the skip would guard them instead.
std::string held_skip;

bool is_skip_line(const std::string &text) {
  static const char *const skips[] = {"skipc", "skipnc", "skipz", "skipnz", "btfss", "btfsc", "decfsz", "incfsz"};
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = text.find_first_of(" \t\n", b);
  std::string word = text.substr(b, e == std::string::npos ? std::string::npos : e - b);
  for (const char *k : skips)
    if (strcasecmp(word.c_str(), k) == 0) return true;
  return false;
}

// "btemp" or "ltemp" as a name of its own, not inside a longer one ("_btemp_count").
bool names_temporaries(const std::string &text) {
  for (const char *name : {"btemp", "ltemp"})
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
      if (at == 0 || !(isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_')) return true;
  return false;
}

void emit_text_line(const std::string &text) {
  if (!output_suppressed) {
    if (!temporaries_named) temporaries_named = names_temporaries(text);
    flush_psect(false);
    asm_line_sink(text.c_str());
  }
}

// On QEL12, an "addlw 1" under a held skipnc waits for the next line: when that is a
// skipc, the three are one carry step (qel12_carry_step), held whole as the skip.
std::string held_increment;
bool increment_rewritten = false;

void write_line();

// The waiting increment goes out as it came, under its skipnc.
void release_held_increment() {
  if (held_increment.empty()) return;
  std::string saved;
  saved.swap(line);
  line.swap(held_increment);
  increment_rewritten = true;
  write_line();
  increment_rewritten = false;
  line.swap(saved);
}

// On QEL12, "movlw <number>" waits for the next line: a constant xor after it makes one
// load of the result (the pair then waits once more, to see whether the line after it
// tests Z, which only the xor sets).
std::string held_load, held_xor;
bool releasing_load = false;

// The waiting lines go out: the folded load, or the pair as it came when `keep_pair`.
void release_held_load(bool keep_pair) {
  if (held_load.empty()) return;
  std::string saved, load, xored;
  load.swap(held_load);
  xored.swap(held_xor);
  unsigned k = 0, x = 0;
  std::string lines = load + xored;
  if (!xored.empty() && !keep_pair && qel12_literal_load(load, k) && qel12_literal_xor(xored, x))
    lines = qel12_load_line(k ^ x);
  saved.swap(line);
  releasing_load = true;
  for (char c : lines) out_char(c);
  releasing_load = false;
  line.swap(saved);
}

// True when the line was taken to wait as a constant load or its xor.
bool literal_load_line() {
  unsigned value;
  if (!held_load.empty()) {
    if (held_xor.empty() && qel12_literal_xor(line, value)) {
      held_xor.swap(line);
      return true;
    }
    release_held_load(qel12_reads_zero_flag(line));
  }
  if (!held_skip.empty() || !held_increment.empty() || !qel12_literal_load(line, value)) return false;
  held_load.swap(line);
  return true;
}

void release_held_skip() {
  if (!releasing_load) release_held_load(false);
  release_held_increment();
  if (held_skip.empty()) return;
  std::string h;
  h.swap(held_skip);
  // a carry step is held whole: its lines go out one by one
  for (size_t at = 0; at < h.size();) {
    size_t end = h.find('\n', at);
    size_t next = end == std::string::npos ? h.size() : end + 1;
    emit_text_line(h.substr(at, next - at));
    at = next;
  }
}

// Lines of the code of the function being compiled (not its switch tables or the
// 14-bit family's interrupt entry), which the page bookkeeping follows.
bool in_function_code() {
  if (!cur_function || !have_asked) return false;
  if (asked.kind == PSK_INTENTRY) return cg_flags & CGF_QEL14E;
  return asked.kind == PSK_TEXT || asked.kind == PSK_MAINTEXT || asked.kind == PSK_ABSTEXT;
}

bool rewriting_literal = false;

// The carry step replaces the held skipnc, the increment and the skipc (`line`): its
// lines are counted for the page, and all of them wait as the skip of the next line, so
// that bank selection for that line goes in front of the whole step.
void hold_carry_step() {
  std::string step = qel12_carry_step(), before;
  held_increment.clear();
  held_skip.clear();
  line.clear();
  if (in_function_code()) {
    for (size_t at = 0; at < step.size();) {
      size_t next = step.find('\n', at) + 1;
      std::string text = step.substr(at, next - at);
      page_line(text, false, before);
      at = next;
    }
  }
  if (!before.empty()) emit_text_line(before);
  held_skip = step;
}

// True when the line was taken into a carry step, or waits as its increment.
bool carry_step_line() {
  if (!held_increment.empty()) {
    if (qel12_bare_instruction(line, "skipc")) {
      hold_carry_step();
      return true;
    }
    release_held_increment();
    return false;
  }
  if (increment_rewritten || !qel12_bare_instruction(held_skip, "skipnc") || !qel12_carry_increment(line)) return false;
  held_increment.swap(line);
  return true;
}

void write_line() {
  if (is_12bit() && !rewriting_literal) {
    if (!releasing_load && literal_load_line()) return;
    if (carry_step_line()) return;
    std::string replacement;
    if (qel12_literal_lines(line, !held_skip.empty(), replacement)) {
      line.clear();
      rewriting_literal = true;
      for (char c : replacement) out_char(c);
      rewriting_literal = false;
      return;
    }
  }
  std::string before, closing, lead;
  if (in_function_code()) page_line(line, !held_skip.empty(), before);
  if (page_part_begins(closing, lead)) {
    if (!closing.empty()) emit_text_line(closing);
    begin_code_part();
    if (!lead.empty()) emit_text_line(lead);
  }
  // Page selection that the line needs goes in front of the skip that guards it.
  if (!before.empty()) emit_text_line(before);
  // A borrow step's skip on the common byte joins the held skip: the two then guard the
  // next line together, and that line's bank selection goes in front of both.
  if (is_12bit() && !held_skip.empty() && qel12_scratch_skip(line)) {
    held_skip += line;
    line.clear();
    return;
  }
  release_held_skip();
  if (is_skip_line(line)) held_skip.swap(line);
  else emit_text_line(line);
  line.clear();
}

}  // namespace

void out_char(int c) {
  if (c == '\r') c = '\n';
  line.push_back(static_cast<char>(c));
  if (c == '\n') write_line();
}

void out_text(const char *text) {
  for (const char *p = text; *p; p++) out_char(*p);
}

void out_lines_before_skip(const std::string &lines) {
  size_t at = 0;
  while (at < lines.size()) {
    size_t end = lines.find('\n', at);
    size_t next = end == std::string::npos ? lines.size() : end + 1;
    std::string text = lines.substr(at, next - at) + (end == std::string::npos ? "\n" : ""), before;
    // Bank selection: counted with the function's words; it needs no page selection.
    if (in_function_code()) page_line(text, false, before);
    emit_text_line(before + text);
    at = next;
  }
}

std::string format_text(const char *format, va_list args) {
  char buffer[4096];  // longer text is cut
  vsnprintf(buffer, sizeof buffer, format, args);
  return buffer;
}

void out_printf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  out_text(text.c_str());
}

void set_output_psect(int32_t kind) {
  if (kind <= PSK_NONE || kind > PSK_STRINGTEXT) return;
  release_held_skip();
  asked = resolve(kind);
  have_asked = true;
}

void set_output_data_psect(const cg_psect *psect) {
  if (psect) set_output_psect_named(psect->name, psect->flags);
}

void set_output_psect_named(const std::string &name, const std::string &flags) {
  release_held_skip();
  asked.kind = PSK_DATA;
  asked.name = name;
  asked.flags = flags;
  have_asked = true;
}

namespace {

void sink_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void sink_printf(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  asm_line_sink(text.c_str());
}

uint32_t internal_label = 30000;

}  // namespace

namespace {

void declare_psect(const std::string &name, const std::string &flags) {
  if (flags.empty()) sink_printf("psect\t%s\n", name.c_str());
  else sink_printf("psect\t%s,%s\n", name.c_str(), flags.c_str());
  if (!module_without_main) sink_printf("global __p%s\n", name.c_str());
  sink_printf("__p%s:\n", name.c_str());
}

// A psect that follows another one into its page ("with=") needs that one declared first.
void declare_chain_head(const std::string &flags) {
  size_t at = flags.find("with=");
  if (at == std::string::npos) return;
  std::string head = flags.substr(at + 5, flags.find(',', at) == std::string::npos ? std::string::npos : flags.find(',', at) - at - 5);
  const cg_psect *p = find_region_psect(head);
  if (!p || !seen.insert(head).second) return;
  declare_psect(head, p->flags);
}

}  // namespace

void flush_psect(bool force) {
  if (output_suppressed || !have_asked) return;
  if (!force && asked.name == written.name && asked.kind == written.kind) return;
  written = asked;
  if (seen.count(asked.name)) {
    sink_printf("psect\t%s\n", asked.name.c_str());
    return;
  }
  std::string flags = asked.flags + page_psect_flags(asked.kind, asked.name, cur_function);
  declare_chain_head(flags);
  seen.insert(asked.name);
  declare_psect(asked.name, flags);
  if ((asked.kind == PSK_STRINGS || asked.kind == PSK_STRINGS12) && string_table_hook) string_table_hook();
}

void next_text_psect() { text_number++; }

void begin_code_part() {
  next_text_psect();
  code_part_psect = format_name(code_psects[PSK_TEXT].name, text_number);
  asked = resolve(PSK_TEXT);
  have_asked = true;
}

void end_code_parts() { code_part_psect.clear(); }
void next_swtext_psect() { swtext_number++; }
void next_stringtext_psect() { stringtext_number++; }
const std::string &current_psect_name() { return written.name; }
int32_t current_psect_kind() { return written.kind; }

std::string out_take_partial() {
  std::string partial;
  partial.swap(line);
  return partial;
}

uint32_t new_internal_label() { return ++internal_label; }

asm_output_mark asm_output_take_mark() {
  asm_output_mark m;
  m.kind = asked.kind, m.name = asked.name, m.flags = asked.flags, m.have_asked = have_asked;
  m.text = text_number, m.swtext = swtext_number, m.stringtext = stringtext_number;
  m.internal_label = internal_label;
  return m;
}

void asm_output_restore(const asm_output_mark &m) {
  asked.kind = m.kind, asked.name = m.name, asked.flags = m.flags, have_asked = m.have_asked;
  text_number = m.text, swtext_number = m.swtext, stringtext_number = m.stringtext;
  internal_label = m.internal_label;
}

void out_flush() {
  if (!line.empty()) out_char('\n');
  release_held_skip();
}

void reset_asm_output() {
  line.clear();
  held_skip.clear();
  held_increment.clear();
  held_load.clear();
  held_xor.clear();
  asked = written = psect_request();
  have_asked = false;
  seen.clear();
  code_part_psect.clear();
  text_number = swtext_number = stringtext_number = 0;
  internal_label = 30000;
}

void out_psect_line(const std::string &name, const std::string &flags) {
  out_flush();
  asked.kind = written.kind = PSK_DATA;
  asked.name = written.name = name;
  asked.flags = written.flags = flags;
  have_asked = true;
  seen.insert(name);
  char buffer[512];
  snprintf(buffer, sizeof buffer, "psect %s,%s\n", name.c_str(), flags.c_str());
  if (!output_suppressed) asm_line_sink(buffer);
}
