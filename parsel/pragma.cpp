#include "pragma.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "alert.h"
#include "decl.h"
#include "emit.h"
#include "expr.h"
#include "hash.h"
#include "lex.h"
#include "qual.h"
#include "settings.h"
#include "sym.h"
#include "tokens.h"

uint32_t string_qualifiers = 0;
bool two_byte_chars = false;
bool register_args = true;
bool abs_region = false;
uint32_t abs_region_address = 0;

namespace {

// Separators of the words of a pragma text.
const char *const FIRST_SEPARATORS = " ,\r\t():";  // the first pragma name
const char *const NEXT_SEPARATORS = " ,\r\t()";    // a further name, and plain arguments
const char *const NAME_SEPARATORS = " \r\t\n:,()";  // the names of the target pragmas
const char *const HANDLER_SEPARATORS = " \r\t\n:,();";
const char *const LIST_SEPARATORS = " ,\r\t():";   // warning sub-commands and numbers
const char *const REGISTER_SEPARATORS = " \r\t";   // varregs

// Record texts are built in a buffer of this size: longer ones are cut.
enum { RECORD_LIMIT = 255, FUNCTION_LIST_LIMIT = 254, WARNING_REST_LIMIT = 256 };

// Reads the words of a pragma text.
struct word_reader {
  const char *p;

  static bool is_separator(char c, const char *separators) { return c && strchr(separators, c); }

  // The next word; "" when the text is used up. The separator after it is left unread.
  std::string next(const char *separators) {
    while (is_separator(*p, separators)) p++;
    const char *start = p;
    while (*p && !is_separator(*p, separators)) p++;
    return std::string(start, static_cast<size_t>(p - start));
  }
  std::string peek(const char *separators) const {
    word_reader copy{p};
    return copy.next(separators);
  }
  bool more(const char *separators) const { return !peek(separators).empty(); }
  // The rest of the text after the separator that ended the last word.
  std::string rest() const { return *p ? std::string(p + 1) : std::string(); }
};

// A record text fit for one line of the intermediate code.
std::string record_text(std::string text) {
  for (char &c : text)
    if (c == '\n' || c == '\r') c = ' ';
  if (text.size() > RECORD_LIMIT) text.resize(RECORD_LIMIT);
  return text;
}

void body_record(const std::string &text) { emit_pragma(nullptr, "%s", record_text(text).c_str()); }
void output_record(const std::string &text) { emit_pragma(decl_stream, "%s", record_text(text).c_str()); }

// A number written in decimal, or with 0x in hexadecimal, or with a leading 0 in octal.
bool read_number(const std::string &word, uint32_t *value) {
  if (word.empty() || word[0] < '0' || word[0] > '9') return false;
  errno = 0;
  char *end;
  unsigned long v = strtoul(word.c_str(), &end, 0);
  if (*end || errno || v > 0x7FFFFFFFul) return false;
  *value = static_cast<uint32_t>(v);
  return true;
}

bool read_int(const std::string &word, int *value) {
  uint32_t v;
  if (!read_number(word, &v)) return false;
  *value = static_cast<int>(v);
  return true;
}

// A name as the lexer keeps it: cut to the identifier length.
std::string identifier(std::string name) {
  uint32_t limit = settings.ident_length ? settings.ident_length : 31;
  if (name.size() > limit) name.resize(limit);
  return name;
}

bool same_word(const std::string &a, const char *b) { return strcasecmp(a.c_str(), b) == 0; }

// ---- the attribute table of the target pragmas ----

struct attribute_entry {
  std::string name;
  bool fastcall16 = false, ioport = false, interrupt = false;
  uint32_t number = 0;
};

hash_table *attributes = nullptr;

attribute_entry *find_attributes(const char *name) {
  return attributes ? static_cast<attribute_entry *>(hash_lookup(attributes, name)) : nullptr;
}

attribute_entry *attributes_of(const std::string &name) {
  if (!attributes) attributes = hash_new(100, string_hash, string_compare);
  attribute_entry *e = find_attributes(name.c_str());
  if (!e) {
    e = new attribute_entry;
    e->name = name;
    hash_insert(attributes, e->name.c_str(), e);
  }
  return e;
}

void free_attributes() {
  if (!attributes) return;
  vector *entries = hash_values(attributes);
  vector_rewind(entries);
  while (vector_more(entries)) delete static_cast<attribute_entry *>(vector_next(entries));
  vector_free(entries);
  hash_free(attributes);
  attributes = nullptr;
}

sym_entry *declared_symbol(const std::string &name) {
  sym_entry *s = sym_find_symbol(name.c_str());
  return s && s->sclass != C_NONE ? s : nullptr;
}

// fastcall16, ioport and interrupt_handler: a name and, for the last two, a number.
void target_attribute(word_reader &r, const char *separators, bool attribute_entry::*flag, bool numbered,
                      bool apply_now) {
  std::string name = identifier(r.next(separators));
  if (name.empty()) return;
  attribute_entry *e = attributes_of(name);
  e->*flag = true;
  if (numbered) {
    uint32_t n = 0;
    e->number = read_number(r.next(separators), &n) ? n : 0;
  }
  if (apply_now)
    if (sym_entry *s = declared_symbol(name)) apply_pragma_attributes(s);
}

// abs_address <expression>: parsed by the expression parser from the lexer, with ";" and a
// newline after it. The lexer's state around it is kept, so that the token it had read
// ahead, and a literal it was joining, come back unharmed.
void absolute_address_pragma(const char *text) {
  while (*text == ' ' || *text == '\t' || *text == '\r' || *text == ':') text++;
  int saved_push = pushed_token;
  token_value saved_tok = tok;
  std::string saved_ident = ident;
  pushed_token = 0;
  lex_mark end = lex_insert_text(std::string(text) + ";\n");
  expr_node *e = parse_expr();
  int32_t value = 0;
  if (e && !const_value(e, &value)) {
    report_not_constant(e, 236);
  } else if (e) {
    abs_region = true;
    abs_region_address = static_cast<uint32_t>(value);
  }
  free_tree(e);
  int t = lex_token();
  if (lex_before(end) || t != T_SEMI) {
    if (t != T_SEMI && t != T_EOF) message(1345, lex_token_word());
    if (!lex_before(end)) return;  // the text ran into the source that follows
    lex_skip_to(end);
  }
  pushed_token = saved_push;
  tok = saved_tok;
  strcpy(ident, saved_ident.c_str());
}

// Target pragmas, known only when -Q defined __fastcall16. False: not one of them.
bool target_pragma(const std::string &name, word_reader &r) {
  if (same_word(name, "fastcall16")) {
    target_attribute(r, NAME_SEPARATORS, &attribute_entry::fastcall16, false, true);
  } else if (same_word(name, "ioport")) {
    target_attribute(r, NAME_SEPARATORS, &attribute_entry::ioport, true, false);
  } else if (same_word(name, "interrupt_handler")) {
    target_attribute(r, HANDLER_SEPARATORS, &attribute_entry::interrupt, true, true);
  } else if (same_word(name, "abs_address")) {
    absolute_address_pragma(r.p);
  } else if (same_word(name, "end_abs_address")) {
    abs_region = false;
    abs_region_address = 0;
  } else {
    return false;
  }
  return true;
}

// ---- the other pragmas ----

// Each handler returns true when a further pragma name may follow in the same text.
typedef bool (*pragma_handler)(word_reader &r);

// The numbers of a warning pragma, up to the first that is 0 or no number.
int warning_numbers(const std::string &list, int op) {
  word_reader r{list.c_str()};
  int count = 0;
  for (;;) {
    int n;
    if (!read_int(r.next(LIST_SEPARATORS), &n) || n == 0) return count;
    warning_control(n, op);
    count++;
  }
}

bool warning_pragma(word_reader &r) {
  std::string sub = r.next(LIST_SEPARATORS);
  std::string rest = r.rest();
  if (rest.size() > WARNING_REST_LIMIT) rest.resize(WARNING_REST_LIMIT);
  if (same_word(sub, "push")) {
    warning_control(0, WC_PUSH);
    body_record("k");
  } else if (same_word(sub, "pop")) {
    warning_control(0, WC_POP);
    body_record("o");
  } else if (same_word(sub, "disable") || same_word(sub, "enable")) {
    bool disable = same_word(sub, "disable");
    std::string letter = disable ? "n" : "y";
    if (warning_numbers(rest, disable ? WC_HIDE : WC_AS_IS)) {
      body_record(letter + " " + rest);
    } else {
      warning_control(0, disable ? WC_HIDE_WARNINGS : WC_CLEAR);
      body_record(letter);
    }
  } else if (same_word(sub, "error") || same_word(sub, "warning")) {
    bool as_error = same_word(sub, "error");
    if (warning_numbers(rest, as_error ? WC_AS_ERROR : WC_AS_WARNING)) body_record((as_error ? "e " : "g ") + rest);
  } else {
    message(335, sub.empty() ? std::string("warning") : sub);
  }
  return false;
}

// A pragma with one numeric argument and a body record "<letter> %d".
bool numbered_record(word_reader &r, char letter, int missing) {
  int n;
  if (!read_int(r.next(NEXT_SEPARATORS), &n)) {
    message(missing);
    return true;
  }
  body_record(std::string(1, letter) + " " + std::to_string(n));
  return true;
}

bool pack_pragma(word_reader &r) { return numbered_record(r, 'p', 212); }
bool return_offset_pragma(word_reader &r) { return numbered_record(r, 'r', 213); }

bool interrupt_level_pragma(word_reader &r) {
  int count = 0, n;
  while (read_int(r.peek(NEXT_SEPARATORS), &n)) {
    r.next(NEXT_SEPARATORS);
    if (n > 7) message(332, n);
    body_record("l " + std::to_string(n));
    count++;
  }
  if (!count) message(214);
  return true;
}

bool regarg_pragma(word_reader &) { return register_args = true; }
bool noregarg_pragma(word_reader &) {
  register_args = false;
  return true;
}
bool jis_pragma(word_reader &) { return two_byte_chars = true; }
bool nojis_pragma(word_reader &) {
  two_byte_chars = false;
  return true;
}

bool strings_pragma(word_reader &r) {
  std::string word = r.next(NEXT_SEPARATORS);
  if (word.empty()) {
    string_qualifiers = 0;
  } else if (uint32_t bit = qualifier_word_bit(word.c_str())) {
    string_qualifiers |= bit;
  } else {
    message(333, word);
  }
  return true;
}

bool regsused_pragma(word_reader &r) {
  emit_function_list_pragma('u', ",", r.p);
  return false;
}
bool callname_pragma(word_reader &r) {
  emit_function_list_pragma('c', " ", r.p);
  return false;
}
bool callsizes_pragma(word_reader &r) {
  emit_function_list_pragma('a', " ", r.p);
  return false;
}

bool varregs_pragma(word_reader &r) {
  std::string list;
  for (std::string word = r.next(REGISTER_SEPARATORS); !word.empty(); word = r.next(REGISTER_SEPARATORS))
    list += (list.empty() ? "" : ",") + word;
  body_record("v " + (list.empty() ? std::string(",") : list));
  return true;
}

// A pragma with one word argument: the record, or the message when it is missing.
bool word_record(word_reader &r, const char *format_prefix, int missing, bool to_output) {
  std::string word = r.next(NEXT_SEPARATORS);
  if (word.empty()) {
    message(missing);
    return true;
  }
  std::string text = format_prefix + word;
  if (to_output)
    output_record(text);
  else
    body_record(text);
  return true;
}

bool switch_pragma(word_reader &r) { return word_record(r, "w ", 215, false); }
bool text_pragma(word_reader &r) { return word_record(r, "s text=", 216, true); }
bool psect_pragma(word_reader &r) { return word_record(r, "s ", 216, false); }
bool stack_size_pragma(word_reader &r) { return word_record(r, "b ", 217, true); }

// The symbol a pragma names, entered when it is new (at file level).
sym_entry *named_symbol(const std::string &name) {
  sym_entry *s = sym_lookup(identifier(name).c_str());
  if (s->sclass == C_NONE && s->level > 0) sym_set_level(s, 0);
  return s;
}

bool inline_pragma(word_reader &r) {
  std::string name = r.next(NEXT_SEPARATORS);
  if (name.empty()) {
    message(218);
    return true;
  }
  named_symbol(name)->flags |= SF_INLINE;
  return true;
}

bool printf_check_pragma(word_reader &r) {
  std::string name = r.next(NEXT_SEPARATORS);
  if (name.empty()) {
    message(219);
    return true;
  }
  sym_entry *s = named_symbol(name);
  s->flags |= SF_PRINTF_CHECK;
  std::string word = r.next(NEXT_SEPARATORS);
  if (word.empty()) return true;
  if (uint32_t bit = qualifier_word_bit(word.c_str()))
    s->format_quals |= bit;
  else
    message(334, word);
  return true;
}

struct pragma_row {
  const char *name;
  pragma_handler handler;
};

const pragma_row pragmas[] = {
    {"pack", pack_pragma},
    {"return_offset", return_offset_pragma},
    {"interrupt_level", interrupt_level_pragma},
    {"regarg", regarg_pragma},
    {"noregarg", noregarg_pragma},
    {"jis", jis_pragma},
    {"nojis", nojis_pragma},
    {"strings", strings_pragma},
    {"regsused", regsused_pragma},
    {"callname", callname_pragma},
    {"callsizes", callsizes_pragma},
    {"varregs", varregs_pragma},
    {"switch", switch_pragma},
    {"text", text_pragma},
    {"psect", psect_pragma},
    {"stack_size", stack_size_pragma},
    {"inline", inline_pragma},
    {"printf_check", printf_check_pragma},
};

// One pragma of the text; true when a further one may follow.
bool one_pragma(const std::string &name, word_reader &r) {
  if (fastcall_defined && target_pragma(name, r)) return false;
  if (same_word(name, "warning")) return warning_pragma(r);
  for (const pragma_row &row : pragmas)
    if (name == row.name) return row.handler(r);
  message(335, name);
  return false;
}

}  // namespace

void do_pragma(const char *text) {
  word_reader r{text ? text : ""};
  std::string name = r.next(FIRST_SEPARATORS);
  while (!name.empty() && one_pragma(name, r)) name = r.next(NEXT_SEPARATORS);
}

void emit_function_list_pragma(char kind, const char *separator, const char *text) {
  word_reader r{text};
  std::string name = identifier(r.next(NEXT_SEPARATORS));
  if (name.empty()) {
    message(215);
    return;
  }
  sym_entry *function = declared_symbol(name);
  if (!function || !is_function(function->type)) {
    message(254, "function", name);
    return;
  }
  emit_var(function, decl_stream);
  // The name as every other record writes it (numbered under --shroud for statics).
  char *buffer = nullptr;
  size_t size = 0;
  FILE *name_text = open_memstream(&buffer, &size);
  emit_symbol_name(function, name_text);
  fclose(name_text);
  std::string record = std::string(1, kind) + " " + (buffer ? buffer : "") + " ";
  free(buffer);
  bool first = true;
  for (std::string word = r.next(NEXT_SEPARATORS); !word.empty(); word = r.next(NEXT_SEPARATORS)) {
    std::string added = (first ? "" : separator) + word;
    if (record.size() + added.size() >= FUNCTION_LIST_LIMIT) break;
    record += added;
    first = false;
  }
  output_record(record);
}

uint32_t pragma_qualifiers(const char *name, bool is_function) {
  const attribute_entry *e = find_attributes(name);
  if (!e) return 0;
  if (!is_function) return e->ioport ? qualifier_word_bit("__ioport") : 0;
  uint32_t bits = 0;
  if (e->fastcall16) bits |= qualifier_word_bit("__fastcall16");
  if (e->interrupt) bits |= special.interrupt;
  return bits;
}

void apply_pragma_attributes(sym_entry *sym) {
  const attribute_entry *e = sym ? find_attributes(sym->name) : nullptr;
  if (!e) return;
  bool function = is_function(sym->type);
  if (function && (e->fastcall16 || e->interrupt)) {
    sym->type.quals |= pragma_qualifiers(sym->name, true);
    qualify_function_type(&sym->type);
    if (e->interrupt) {
      sym->address = sym->pragma_value = e->number;
      sym->flags |= SF_PRAGMA_NUMBER;
      if (e->number) sym->flags |= SF_ABSOLUTE;
    }
  } else if (!function && e->ioport) {
    sym->type.quals |= pragma_qualifiers(sym->name, false);
    sym->address = sym->pragma_value = e->number;
    sym->flags |= SF_PRAGMA_NUMBER | SF_ABSOLUTE;
  }
}

void pragma_reset() {
  string_qualifiers = 0;
  two_byte_chars = false;
  register_args = true;
  abs_region = false;
  abs_region_address = 0;
  free_attributes();
}
