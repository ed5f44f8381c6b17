#include "expand.h"
#include "floatpat.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "banksel.h"
#include "matcher.h"
#include "paging.h"
#include "romtables.h"
#include "nodes.h"
#include "pointers.h"
#include "reg.h"
#include "rules.h"
#include "settings.h"
#include "symbols.h"
#include "tracked.h"
#include "types.h"
#include "writer.h"

void (*emit_switch_hook)(cg_node *node) = nullptr;
void (*line_directive_hook)(int32_t line, const char *file) = nullptr;

int32_t push_depth = 0;
int32_t max_push_depth = 0;
int32_t largest_operand = 0;
bool function_flag = false;
int32_t copy_level = 0;

namespace {

// ---- the line being written ----

// The tab that starts a template line is written with the line's first character, so
// that a line whose escapes wrote nothing is not written at all.
struct line_state {
  bool column = false;       // the first blank of the line was written (as a tab)
  bool tab_pending = false;  // the line's leading tab is still to be written
  bool has_text = false;
};
line_state ls;
std::string pending_comment;

void put(char c) {
  if (ls.tab_pending) {
    ls.tab_pending = false;
    out_char('\t');
  }
  out_char(c);
  ls.has_text = true;
}

void put_text(const std::string &text) {
  for (char c : text) put(c);
}

void put_format(const char *format, ...) __attribute__((format(printf, 1, 2)));
void put_format(const char *format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_text(format, args);
  va_end(args);
  put_text(text);
}

void end_line() {
  if (!pending_comment.empty()) {
    put_text("\t;" + pending_comment);
    pending_comment.clear();
  }
  if (ls.has_text) {
    out_char('\n');
  } else {
    // text of another writer on the line still ends it
    std::string partial = out_take_partial();
    if (!partial.empty()) {
      out_text(partial.c_str());
      out_char('\n');
    }
  }
  ls = line_state{};
}

// Whole lines (bank selection) go in front of the line being built.
void write_before_line(const std::string &lines) {
  std::string partial = out_take_partial();
  out_lines_before_skip(lines);
  out_text(partial.c_str());
}

// Bank selection lines written while a template is expanded.
struct bank_lines_in_front {
  void (*saved)(const std::string &);
  bank_lines_in_front() : saved(bank_line_writer) { bank_line_writer = write_before_line; }
  ~bank_lines_in_front() { bank_line_writer = saved; }
};

// ---- byte selection state ----

struct byte_state {
  int32_t offset = 0;
  int32_t divisor = 0;  // 0: none
  int64_t size = 0;     // the selected operand's size: an element named through its array scales by it
};
byte_state bs;

void reset_bytes() { bs = byte_state{}; }

// ---- deferred text (Z+ / Z-) ----

struct deferred_text {
  std::string text;
  cg_node *node = nullptr;
  int entry = 0;
  bool set = false;
};
deferred_text deferred;

std::map<uint32_t, uint32_t> node_labels;  // node serial -> label number
uint32_t node_label_counter = 0;
int32_t nesting = 0;      // operators marked D_LOGICAL around the node being written
int32_t arg_store_byte = 0;  // escapes 78 and 79
int32_t remembered_bank = BANK_UNKNOWN;  // escapes 49 and 50 for escape 53

// ---- operands ----

struct operand {
  cg_node *node = nullptr;
  int entry = -1;  // -1: no chain entry
};

operand last_entry(cg_node *n) {
  if (!n) return {};
  return {n, n->choice->length ? n->choice->length - 1 : -1};
}

bool binary_node(const cg_node *n) { return n && arity(n->op) == D_BINARY; }
bool has_left_child(const cg_node *n) { return n && arity(n->op) != D_LEAF && n->left; }

operand previous_of(cg_node *node, int entry) {
  if (entry > 0) return {node, entry - 1};
  return has_left_child(node) ? last_entry(node->left) : operand{};
}

// The operand letter at p (N L R S D H U, or J with its path digits); p moves past it.
bool read_operand(cg_node *node, int entry, const char *&p, operand &out, char &letter) {
  letter = *p;
  switch (*p) {
    case 'N': case 'S': case 'D': case 'H': case 'U':
      out = {node, entry};
      p++;
      return true;
    case 'L':
      out = previous_of(node, entry);
      p++;
      return true;
    case 'R':
      out = binary_node(node) ? last_entry(node->right) : operand{};
      p++;
      return true;
    case 'J': {
      const char *q = p + 1;
      if (!isdigit(static_cast<unsigned char>(*q))) return false;
      operand at{node, entry};
      for (; isdigit(static_cast<unsigned char>(*q)); q++) {
        if (!at.node) continue;
        if (*q == '0') at = previous_of(at.node, at.entry);
        else if (*q == '1') at = binary_node(at.node) ? last_entry(at.node->right) : operand{};
      }
      out = at;
      p = q;
      return true;
    }
    default:
      return false;
  }
}

const cg_rule *rule_of(const operand &o) {
  if (!o.node || o.entry < 0 || o.entry >= o.node->choice->length) return nullptr;
  return &active_rules.rules[o.node->choice->rules[o.entry]];
}

// The jumps of the statement being written, by label, each with the bank state of the
// lines that jump (a condition's code selects banks before its jump leaves): a jump
// statement's lines that name its label operand, a switch's compare chain.
struct statement_jumps {
  const cg_node *label = nullptr;  // a jump statement's label operand
  bool on_line = false;            // the line being written names it
  bool table = false;              // a switch's jump table, whose labels are not followed
  std::map<int64_t, track_pair> arrivals;

  void arrive(int64_t to) {
    track_pair now{track.known, track.value};
    auto [it, first] = arrivals.emplace(to, now);
    if (!first) it->second = track_merge_pair(it->second, now);
  }
  void line_ends() {
    if (on_line) arrive(label->value);
    on_line = false;
  }
};
statement_jumps statement_jump;

// The operand's reference: its rule's result string, expanded where the operand is.
void write_reference(const operand &o, uint32_t result) {
  if (o.node && o.node == statement_jump.label) statement_jump.on_line = true;
  const cg_rule *rule = rule_of(o);
  if (!rule) return;
  expand_template(o.node, rule_result(rule, result), o.entry);
}

int64_t size_of(const cg_node *n) { return n ? node_size(n) : 0; }

// Bytes of the operand that one selected unit covers: size / divisor, 1 without one.
int64_t unit_scale(const cg_node *n) {
  if (!bs.divisor) return 1;
  int64_t size = bs.size ? bs.size : size_of(n);
  return size > bs.divisor ? size / bs.divisor : 1;
}

// The object below conversions, bit-fields and dereferences of an address.
const cg_symbol *object_of(const cg_node *n) {
  while (n && (n->op == OP_CONV || n->op == OP_BITFIELD || n->op == OP_DEREF || n->op == OP_ADDR)) n = n->left;
  return n && n->op == OP_ID ? n->sym : nullptr;
}

// The chain entry of the operand that the escape being written names (-1: none known).
int escape_entry = -1;

// Whether the rule chosen for the operand computed its value into storage (a register or
// a temporary): its reference then names that storage, whatever the node's shape. A rule
// that passes an operand on leaves the question to that operand.
bool computed_into_storage(cg_node *node, int entry) {
  operand o{node, entry};
  for (int guard = 0; guard < CHOICE_CHAIN_LIMIT + 64; guard++) {
    const cg_rule *rule = rule_of(o);
    if (!rule) return false;
    switch (rule->rule_flags & RK_MASK) {
      case RK_CHOSEN: case RK_OWN: return true;
      case RK_LEFT: o = previous_of(o.node, o.entry); break;
      case RK_RIGHT: o = binary_node(o.node) ? last_entry(o.node->right) : operand{}; break;
      default: return false;
    }
  }
  return false;
}

bool literal_shape(const cg_node *n);

// A value the instruction names as a literal: a constant, or an address the linker fixes,
// unless the rule chosen for it put it somewhere first.
bool is_literal(const cg_node *n) {
  if (!literal_shape(n)) return false;
  return escape_entry < 0 || !computed_into_storage(const_cast<cg_node *>(n), escape_entry);
}

bool literal_shape(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  // an address the linker fixes, with or without a constant offset
  if (n && n->op == OP_ADD && n->right && n->right->op == OP_CONST) return n->left && n->left->op == OP_ADDR && literal_shape(n->left);
  if (n && n->op == OP_ADDR && n->left && n->left->op == OP_ID) return true;
  return n && (n->op == OP_CONST || n->op == OP_FCONST);
}

bool is_register_variable(const cg_node *n) {
  const cg_symbol *s = object_of(n);
  return n && (n->op == OP_REG || (s && s->reg > 0));
}

bool is_volatile(const cg_node *n) { return n && n->type && (type_qualifiers(n->type) & Q_VOLATILE); }

const char *size_letter(int64_t size) {
  static const char *const letters[] = {"v", "b", "w", "t", "l", ""};
  if (size < 0 || size > 5) {
    message(685, static_cast<long>(size));
    return "";
  }
  return letters[size];
}

int64_t pointer_element_size(const cg_node *n) {
  if (!n || !is_pointer_type(n->type)) return 1;
  cg_type *t = strip_qualifiers(n->type);
  return type_size(type_target(t));
}

uint32_t node_label(const cg_node *n) {
  auto it = node_labels.find(n->serial);
  if (it != node_labels.end()) return it->second;
  uint32_t number = ++node_label_counter;
  node_labels[n->serial] = number;
  return number;
}

void write_node_label(const cg_node *n) {
  if (copy_level >= 2) put_format("%u_%d", node_label(n), copy_level);
  else put_format("%u", node_label(n));
}

// The current function's temporary area: the auto-area symbol sits at the bottom of the
// function's temporary block.
std::string temp_area_name() {
  if (!cur_function) return "??";
  return symbol_asm_name(func_auto_symbol(cur_function));
}

int32_t area_bank(const cg_symbol *area) { return area ? bank_of_object(area) : BANK_UNKNOWN; }

std::string bank_suffix(int32_t bank) {
  if (bank < 1) return "";
  char buf[32];
  snprintf(buf, sizeof buf, "^0%Xh", static_cast<unsigned>(bank << (chip_params.family == FAMILY_QEL12 ? 5 : 7)));
  return buf;
}

// An area's address within its bank, as a direct operand names it: a movable bank's
// objects keep the low bits only, whichever bank the linker gives them.
std::string area_suffix(const cg_symbol *area) {
  if (object_in_movable_bank(area)) return chip_params.family == FAMILY_QEL12 ? "&01fh" : "&07fh";
  return bank_suffix(area_bank(area));
}

// ---- properties ----

struct modifiers {
  int32_t n = 0;
  bool keep = false;
  int sign = 0;       // '+' or '-' without a number (V+, Z+, I+X)
  char angle = 0;     // '<' or '>'
  int angle_count = 0;
  bool equals = false;
};

void read_modifiers(const char *&p, modifiers &m) {
  for (;;) {
    char c = *p;
    if (c == '+' || c == '-') {
      int sign = c == '+' ? 1 : -1;
      p++;
      if (*p == '!') {
        m.keep = true;
        p++;
      }
      if (isdigit(static_cast<unsigned char>(*p))) {
        m.n = sign * static_cast<int32_t>(strtol(p, const_cast<char **>(&p), 10));
      } else {
        m.sign = sign;
      }
    } else if (c == '<' || c == '>') {
      m.angle = c;
      while (*p == c) m.angle_count++, p++;
    } else if (c == '!' || c == '=') {
      if (c == '!') m.keep = true;
      else m.equals = true;
      p++;
      bool negative = *p == '-';
      if (negative) p++;
      m.n = static_cast<int32_t>(strtol(p, const_cast<char **>(&p), 10));
      if (negative) m.n = -m.n;
    } else if (isdigit(static_cast<unsigned char>(c))) {
      m.n = static_cast<int32_t>(strtol(p, const_cast<char **>(&p), 10));
    } else if (c == '/' && isdigit(static_cast<unsigned char>(p[1]))) {
      p++;
      int32_t k = static_cast<int32_t>(strtol(p, const_cast<char **>(&p), 10));
      int32_t old = bs.divisor ? bs.divisor : 1;
      bs.divisor = bs.divisor ? bs.divisor * k : k;
      bs.offset *= old;
    } else {
      return;
    }
  }
}

int64_t sign_extended_value(const cg_node *n) {
  int64_t v = n->value;
  int64_t size = size_of(n);
  if (type_arith(n->type) == AC_SIGNED && size >= 1 && size <= 3) {
    int bits = static_cast<int>(8 * size);
    v &= (int64_t{1} << bits) - 1;
    if (v & (int64_t{1} << (bits - 1))) v -= int64_t{1} << bits;
  } else if (size >= 1 && size < 4 && type_arith(n->type) != AC_SIGNED) {
    v &= (int64_t{1} << (8 * size)) - 1;
  }
  return v;
}

}  // namespace

const cg_node *below_conversions(const cg_node *n) {
  while (n && n->op == OP_CONV && n->left) n = n->left;
  return n;
}

namespace {

void write_offset_suffix(const cg_node *n, int32_t extra) {
  int64_t k = (extra + bs.offset) * unit_scale(n);
  if (k > 0) put_format("+%" PRId64, k);
  else if (k < 0) put_format("%" PRId64, k);
}

void write_value(const cg_node *n, const modifiers &m) {
  switch (n->op) {
    case OP_CONST: put_format("%" PRId32, n->value); return;
    case OP_FCONST: {
      double v = n->fvalue;
      // beyond the largest double: the limits as text
      if (std::isinf(v)) put_text(v > 0 ? "1.797693134862316e+308" : "-1.797693134862316e+308");
      else put_format("%#.17g", v);
      return;
    }
    case OP_REG: put_text(reg_name(n->value)); break;
    case OP_LITERAL: put_text(n->text); return;
    case OP_CALL:
      if (n->left && n->left->sym) put_text(symbol_asm_name(n->left->sym));
      break;
    case OP_ID: {
      const cg_symbol *s = n->sym;
      if (!s) break;
      if (s->reg > 0) {
        put_text(reg_name(s->reg));
        break;
      }
      if ((s->flags2 & S2_REENTRANT) && s->storage == SK_AUTO && s->owner && s->owner != cur_function)
        message(707, symbol_c_name(s).c_str());
      put_text(symbol_asm_name(s));
      break;
    }
    default:
      break;
  }
  write_offset_suffix(n, m.n);
}

void write_masked_value(const cg_node *n, const modifiers &m) {
  const cg_node *c = below_conversions(n);
  if (c->op != OP_CONST && c->op != OP_FCONST) return;
  // a floating constant: the bytes of its pattern, as an unsigned integer's
  int64_t v = c->op == OP_FCONST ? float_const_pattern(c->fvalue, size_of(c)) : sign_extended_value(c);
  int64_t scale = unit_scale(n);
  int64_t shift = 8 * (m.n + bs.offset) * scale;
  if (shift >= 64) v = v < 0 ? -1 : 0;
  else if (shift > 0) v >>= shift;
  if (bs.divisor) {
    int64_t width = 8 * scale;
    if (width < 64) v &= (int64_t{1} << width) - 1;
  }
  if (v < 1) put_format("%" PRId64, v);
  else put_format("0%" PRIX64 "h", v);
}

const char *q_word(const cg_node *n, int32_t form) {
  bool enhanced = (cg_flags & CGF_QEL14E) != 0;
  switch (n->op) {
    case OP_AND: case OP_ASG_AND: return "andwf";
    case OP_ADD: case OP_ASG_ADD: return form == 3 ? "addwfc" : form == 2 ? "incf" : form == 1 ? "n" : "incf";
    case OP_POSTINC:
      switch (form) {
        case 1: return "";
        case 2: return "-";
        case 3: return enhanced ? "addwfc" : "incf";
        case 4: return "addwf";
        case 5: return "n";
        default: return "decf";
      }
    case OP_NE: case OP_LT: return "";
    case OP_SUB: case OP_ASG_SUB: return form == 3 ? "subwfb" : form == 2 ? "decf" : form == 1 ? "" : "decf";
    case OP_POSTDEC:
      switch (form) {
        case 1: return "-";
        case 2: return "";
        case 3: return enhanced ? "subwfb" : "decf";
        case 4: return "subwf";
        case 5: return "";
        default: return "incf";
      }
    case OP_EQ: case OP_GE: return "n";
    case OP_ASG_SHR: case OP_SHR: return n->left && is_unsigned(n->left->type) ? "c" : "s";
    case OP_ASG_XOR: case OP_XOR: return "xorwf";
    case OP_ASG_OR: case OP_OR: return "iorwf";
    default: return lextab[n->op];
  }
}

// Z=n, Z+, Z-: what to do with the rest of the line.
enum class line_rest { go_on, skip_line, line_taken };

line_rest write_property(char letter, const modifiers &m, const operand &o, char operand_letter, const char *&p) {
  cg_node *n = o.node;
  if (!n) return line_rest::go_on;
  switch (letter) {
    case 'A':
      switch (type_arith(n->type)) {
        case AC_SIGNED: put_text("a"); break;
        case AC_UNSIGNED: put_text("l"); break;
        case AC_FLOAT: put_text("f"); break;
        default: break;
      }
      break;
    case 'B': put_format("%" PRId64, pointer_element_size(n)); break;
    case 'C':
      if (n->op == OP_BITFIELD && n->member) {
        put_format("%" PRId32, n->member->rare().bit_width);
      } else if (n->op == OP_ID && n->sym && n->sym->rare().const_value && n->sym->rare().const_value->op == OP_CONST) {
        put_format("%" PRId32, n->sym->rare().const_value->value);
        write_offset_suffix(n, m.n);
      } else if (const cg_node *c = below_conversions(n); c->op == OP_CONST) {
        int32_t bit = const_bit_number(c->value, c) - 1;
        if (bit >= 0) bs.offset += bit / 8;
        if (!bs.divisor) bs.divisor = static_cast<int32_t>(size_of(n));
      }
      break;
    case 'E': {
      int outer_entry = escape_entry;
      escape_entry = o.entry;
      uint32_t r = expand_escape(n, m.n, bs.offset, bs.divisor);
      escape_entry = outer_entry;
      bs.offset = static_cast<int16_t>(r & 0xFFFF);
      if (bs.offset == 0) bs.divisor = 0;
      break;
    }
    case 'I': {
      if (operand_letter != 'N') {
        message(705, operand_letter);
        break;
      }
      if (m.sign) {
        push_depth += m.sign * static_cast<int32_t>(size_of(n));
      } else if (m.angle || !m.n) {
        if (!output_suppressed && cur_function) {
          cg_symbol *area = func_auto_symbol(cur_function);
          put_text(symbol_asm_name(area) + "+");
          int32_t frame = cur_function->fn().param_size + static_cast<int32_t>(area->offset) + cur_function->fn().temp_size;
          if (m.angle == '<') put_format("%" PRId32, frame - push_depth);
          else if (m.angle == '>') put_format("%" PRId32, frame);
          else put_format("%" PRId32, cur_function->fn().param_size + push_depth);
        }
      } else {
        push_depth += m.n;
      }
      if (push_depth > max_push_depth) max_push_depth = push_depth;
      break;
    }
    case 'N': write_node_label(n); break;
    case 'O': put_text(lextab[n->op]); break;
    case 'P': put_text(size_letter(pointer_element_size(n))); break;
    case 'Q': put_text(q_word(n, m.n)); break;
    case 'S': write_value(n, m); break;
    case 'T':
      if (n->op == OP_BITFIELD && n->member) {
        put_format("%" PRId32, n->member->rare().bit_offset);
      } else if (const cg_node *c = below_conversions(n); c->op == OP_CONST) {
        int32_t bit = const_bit_number(c->value, c);
        if (!bit) bit = const_bit_number(static_cast<int32_t>(~static_cast<uint32_t>(c->value) & node_mask(c)), c);
        put_format("%" PRId32, bit > 0 ? bit - 1 : 0);
      }
      break;
    case 'V': write_masked_value(n, m); break;
    case 'W': put_text(size_letter(size_of(n))); break;
    case 'Z':
      if (m.equals) {
        if (m.n < 0) reset_bytes();
        else if (bs.offset != m.n) return line_rest::skip_line;
      } else if (m.sign > 0) {
        const char *end = strchr(p, '\n');
        deferred.text.assign(p, end ? static_cast<size_t>(end - p) : strlen(p));
        deferred.node = n;
        deferred.entry = o.entry;
        deferred.set = true;
        p += deferred.text.size();
        return line_rest::line_taken;
      } else if (m.sign < 0) {
        if (deferred.set) {
          byte_state saved = bs;
          expand_template(deferred.node, deferred.text.c_str(), deferred.entry);
          if (m.keep) bs = saved;
        }
      } else {
        put_format("%" PRId64, operand_letter == 'S' ? type_size(n->type) : size_of(n));
      }
      break;
    default: break;
  }
  return line_rest::go_on;
}

// D, DD: the byte offset (scaled); H: the opening of a byte wrapper.
void write_node_property(char letter, bool silent, cg_node *n, bool keep) {
  if (letter == 'D') {
    int32_t scaled = static_cast<int32_t>(bs.offset * unit_scale(n));
    if (silent) {
      bs.offset = scaled;
      bs.divisor = 0;
      return;
    }
    put_format("%" PRId32, scaled);
    if (!keep) reset_bytes();
    return;
  }
  int64_t size = size_of(n);
  int64_t width = bs.divisor ? (size > bs.divisor ? size / bs.divisor : 1) : 1;
  int64_t byte = bs.divisor ? bs.offset * width : 0;
  static const char *const words[] = {"low(", "high(", "low highword(", "high highword("};
  if (width == 1) put_text("(");
  else if (width == 2) put_text(byte == 1 ? "high(" : "low(");
  else if ((width == 3 || width == 4) && byte >= 0 && byte < 4) put_text(words[byte]);
  reset_bytes();
}

// G, X, Y with component digits and an operand letter.
bool write_register(char which, cg_node *node, int entry, const char *&p) {
  const char *q = p + 1;
  std::vector<int> digits;
  while (isdigit(static_cast<unsigned char>(*q))) digits.push_back(*q++ - '0');
  operand o;
  char letter;
  if (!read_operand(node, entry, q, o, letter)) return false;
  p = q;
  if (!o.node || o.entry < 0) return true;
  int32_t r = o.node->choice->regs[o.entry][which == 'G' ? CHOICE_G : which == 'X' ? CHOICE_X : CHOICE_Y];
  if (r >= 1 && r <= CLASS_LAST) {
    for (int d : digits) {
      if (d == 9) break;
      int count = 0;
      while (count < 11 && reg_table[r].members[count]) count++;
      if (d < count) r = reg_table[r].members[d];
    }
    if (bs.divisor > 1) {
      int count = 0;
      while (count < 11 && reg_table[r].members[count]) count++;
      if (count > 1) {
        int32_t index = bs.offset * count / bs.divisor;
        if (index >= 0 && index < count) r = reg_table[r].members[index];
      }
    }
    put_text(reg_name(r));
    if (cur_function && cur_function->fn().regs_used) regset_add_reg(cur_function->fn().regs_used, r);
    return true;
  }
  if (r >= REG_PSEUDO) {
    if (cur_function) {
      temp_byte_place at = temp_byte(cur_function, r - REG_PSEUDO);
      put_text(symbol_asm_name(at.area) + "+");
      put_format("%" PRId32, at.offset);
    } else {
      put_text(temp_area_name() + "+");
      put_format("%" PRId32, r - REG_PSEUDO);
    }
    put_format("%+" PRId64, bs.offset * unit_scale(o.node));
    int64_t remaining = size_of(o.node), sum = 0;
    for (int d : digits) {
      if (d == 9) break;
      remaining /= 2;
      sum += d * remaining;
    }
    if (sum) put_format("+%" PRId64, sum);
  }
  return true;
}

// ~i/nX: result (count x i / n) of the operand's rule, the remainder as the byte offset.
void byte_select(cg_node *node, int entry, const char *&p) {
  const char *q = p + 1;
  bool keep = false;
  if (*q == '!') keep = true, q++;
  byte_state outer = bs;
  int32_t i = 0, n = 0;
  bool pending = false;
  if (*q == '9' && !isdigit(static_cast<unsigned char>(q[1])) && q[1] != '/') {
    pending = true;
    q++;
  } else if (*q == 'U') {
    put_format("%" PRId32, nesting + bs.offset);
    p = q + 1;
    return;
  } else {
    i = static_cast<int32_t>(strtol(q, const_cast<char **>(&q), 10));
    if (*q == '/') {
      q++;
      n = static_cast<int32_t>(strtol(q, const_cast<char **>(&q), 10));
    }
  }
  operand o;
  char letter;
  if (!read_operand(node, entry, q, o, letter)) {
    put('~');
    p++;
    return;
  }
  p = q;
  if (pending) {
    i = bs.offset;
    n = bs.divisor;
  }
  const cg_rule *rule = rule_of(o);
  if (!rule) return;
  // A chain rule that passes its operand on ("L") selects from that operand's results.
  for (int guard = 0; rule->result_count == 1 && strcmp(rule_result(rule, 0), "L") == 0 && guard < CHOICE_CHAIN_LIMIT;
       guard++) {
    operand inner = previous_of(o.node, o.entry);
    const cg_rule *r = rule_of(inner);
    if (!r || r->result_count < 2) break;
    o = inner;
    rule = r;
  }
  uint32_t count = rule->result_count;
  uint32_t result = 0;
  if (n > 0) {
    bs.size = size_of(o.node);
    if (count >= 2 && static_cast<uint32_t>(n) >= count) {
      int32_t per = n / static_cast<int32_t>(count);
      result = static_cast<uint32_t>(i / per);
      bs.offset = i % per;
      bs.divisor = per > 1 ? per : 0;
    } else {
      bs.offset = i;
      bs.divisor = n > 1 ? n : 0;
    }
  }
  write_reference(o, result);
  if (keep) bs = outer;
  else reset_bytes();
}

// K~i/nX (K!~i/nX): the rest of the line is left out when the selected byte of X is (is
// not) a constant zero, so that a template stores such a byte with a clear in place of a
// load and a store. Whether it is zero is read from the byte's reference as it would be
// written; the operand of any other shape is not zero, and its reference is not written
// (it could select a bank).
bool constant_zero_byte(cg_node *node, int entry, const char *&p) {
  const char *q = p + 1;
  while (isdigit(static_cast<unsigned char>(*q)) || *q == '/' || *q == '!') q++;
  operand o;
  char letter;
  const char *after = q;
  if (!read_operand(node, entry, after, o, letter)) {
    p = q;
    return false;
  }
  const cg_node *c = below_conversions(o.node);
  int outer_entry = escape_entry;
  escape_entry = o.entry;
  bool number = c && c->op == OP_CONST && is_literal(o.node);
  escape_entry = outer_entry;
  if (!number) {
    p = after;
    return false;
  }
  line_state outer_line = ls;
  std::string partial = out_take_partial();
  ls = line_state{};
  byte_select(node, entry, p);
  std::string text = out_take_partial();
  out_text(partial.c_str());
  ls = outer_line;
  return text == "0" || text == "00h";
}

}  // namespace

// ---- the template itself ----

// The loops inside templates (a label that a later line of the template jumps back to):
// the head keeps the state its code arrives with when every jump back brings that state
// too. Measuring finds the heads where it does not (counted in the order the function's
// code reaches them); those know nothing, from the next pass of the function on.
struct template_loop_heads {
  std::unordered_map<const cg_symbol *, std::set<uint32_t>> failed;
  uint32_t next = 0;
  bool grew = false;
  bool on = false;
  bool kept = false;  // the label just written knows its state (escape 60 keeps it too)
};
template_loop_heads loop_heads;

// A template's own labels join the paths of its jumps: the bank state at a label is what
// every path into it agrees on. A forward jump carries the state of its line; a label that a
// later line jumps back to (a loop) may be reached with anything the loop selects.
class template_jumps {
 public:

  void line_ends(const char *begin, const char *end) {
    std::string line(begin, end);
    for (size_t at = line.find("uNN"); at != std::string::npos; at = line.find("uNN", at + 1)) {
      std::string name = label_name(line.c_str() + at);
      track_pair now{track.known, track.value};
      auto head = heads_.find(name);
      if (head != heads_.end()) {
        if (!track_agrees(head->second.second, now)) {
          if (!output_suppressed)
            alert_report_text("e", "internal: a loop of %s is written for another bank state than its jump back brings",
                              cur_function ? cur_function->name.c_str() : "");
          if (cur_function) loop_heads.failed[cur_function].insert(head->second.first);
          loop_heads.grew = true;
        }
        continue;
      }
      auto it = states_.find(name);
      states_[name] = it == states_.end() ? now : track_merge_pair(it->second, now);
      // the object a "banksel" named holds at the label where every jump brings it
      auto id = identities_.find(name);
      if (id == identities_.end()) identities_[name] = banksel_identity();
      else if (id->second != banksel_identity()) id->second = nullptr;
    }
  }

  // `label` points just past the line's label mark.
  void label_line(const char *label) {
    if (strncmp(label, "uNN", 3) != 0) return;
    std::string name = label_name(label);
    auto it = states_.find(name);
    if (it != states_.end()) {
      track_pair joined = track_merge_pair(it->second, {track.known, track.value});
      if (joined.known != track.known || ((joined.value ^ track.value) & joined.known)) lose_bank_state();
      track.known = joined.known;
      track.value = joined.value;
      join_banksel_identity(identities_[name]);
      // Every jump to it was seen: the join holds (escape 60 has nothing to forget).
      loop_heads.kept = loop_heads.on;
    }
    if (jumped_to_later(label + name.size(), name)) {
      uint32_t ordinal = loop_heads.next++;
      auto failed = cur_function ? loop_heads.failed.find(cur_function) : loop_heads.failed.end();
      if (!loop_heads.on || !cur_function || (failed != loop_heads.failed.end() && failed->second.count(ordinal))) {
        lose_bank_state();
        return;
      }
      heads_[name] = {ordinal, {track.known, track.value}};
      // the jump back checks the bank bits only: the loop may name another object
      join_banksel_identity(nullptr);
      loop_heads.kept = true;
    }
  }

 private:
  static std::string label_name(const char *at) {
    const char *end = at + 3;
    while (isdigit(static_cast<unsigned char>(*end))) end++;
    return std::string(at, end);
  }

  static bool jumped_to_later(const char *from, const std::string &name) {
    for (const char *at = strstr(from, name.c_str()); at; at = strstr(at + 1, name.c_str()))
      if (!isdigit(static_cast<unsigned char>(at[name.size()]))) return true;
    return false;
  }

  std::map<std::string, track_pair> states_;
  std::map<std::string, const cg_symbol *> identities_;  // null where the jumps disagree
  std::map<std::string, std::pair<uint32_t, track_pair>> heads_;  // loop heads that kept their state
};

namespace {
const cg_symbol *direct_callee(const cg_node *call);

// Whether the text is the code template of a call rule whose first line, the call, has
// more lines after it: those read the result, and what the callee leaves known (it may
// leave another bank selected than the one the result lies in) holds from the call on.
bool call_line_has_followers(const cg_node *node, const char *text, int entry) {
  if (!node || node->op != OP_CALL || entry < 0 || entry >= node->choice->length) return false;
  const cg_rule &rule = active_rules.rules[node->choice->rules[entry]];
  if (!(rule.rule_flags & RF_CALL) || text != rule.insn_template || !direct_callee(node)) return false;
  const char *end = std::strpbrk(text, "\n\r");
  return end && end[1];
}
}  // namespace

void begin_template_loops(bool keep_states) {
  loop_heads.next = 0;
  loop_heads.kept = false;
  loop_heads.on = keep_states;
}

bool template_loops_failed() {
  bool grew = loop_heads.grew;
  loop_heads.grew = false;
  return grew;
}

void forget_template_loops() { loop_heads = template_loop_heads{}; }

void expand_template(cg_node *node, const char *text, int entry) {
  if (!text) return;
  template_jumps jumps;
  loop_heads.kept = false;
  if (*text == '\b') jumps.label_line(++text);
  const char *line_begin = text;
  const char *call_line_end = call_line_has_followers(node, text, entry) ? std::strpbrk(text, "\n\r") : nullptr;
  for (const char *p = text; *p;) {
    char c = *p;
    if (c == '\n' || c == '\r') {
      jumps.line_ends(line_begin, p);
      statement_jump.line_ends();
      end_line();
      if (p == call_line_end) bank_state_after_call(cur_function, direct_callee(node));
      p++;
      line_begin = p;
      if (*p == '\b') jumps.label_line(++p);
      else if (*p) ls.tab_pending = true;
      continue;
    }
    if (c == ' ') {
      put(ls.column ? ' ' : '\t');
      ls.column = true;
      p++;
      continue;
    }
    if (c == ';') {
      if (p[1] == ';') put(';');
      return;
    }
    if (c == '`') {
      put(';');
      p++;
      continue;
    }
    if (c == '~') {
      if (p[1] == '~') {
        put('~');
        p += 2;
        continue;
      }
      byte_select(node, entry, p);
      continue;
    }
    if (c == 'L' || c == 'R' || c == 'U') {
      operand o;
      char letter;
      const char *q = p;
      if (c == 'U') {
        o = previous_of(node, entry);
        q++;
      } else {
        read_operand(node, entry, q, o, letter);
      }
      p = q;
      write_reference(o, 0);
      continue;
    }
    if (c == 'J' && isdigit(static_cast<unsigned char>(p[1]))) {
      operand o;
      char letter;
      const char *q = p;
      read_operand(node, entry, q, o, letter);
      p = q;
      write_reference(o, 0);
      continue;
    }
    if (c == 'D' || c == 'H') {
      bool silent = c == 'D' && p[1] == 'D';
      p += silent ? 2 : 1;
      bool keep = false;
      if (*p == '!') keep = true, p++;
      write_node_property(c, silent, node, keep);
      continue;
    }
    if (c == 'G' || c == 'X' || c == 'Y') {
      if (write_register(c, node, entry, p)) continue;
      put(c);
      p++;
      continue;
    }
    if (c == 'K' && (p[1] == '~' || (p[1] == '!' && p[2] == '~'))) {
      bool want_zero = p[1] == '!';
      p += want_zero ? 2 : 1;
      if (constant_zero_byte(node, entry, p) != want_zero)
        while (*p && *p != '\n' && *p != '\r') p++;
      continue;
    }
    if (strchr("ABCEINOPQSTVWZ", c)) {
      const char *q = p + 1;
      byte_state before = bs;
      modifiers m;
      read_modifiers(q, m);
      operand o;
      char letter;
      if (read_operand(node, entry, q, o, letter)) {
        p = q;
        line_rest rest = write_property(c, m, o, letter, p);
        if (rest == line_rest::skip_line)
          while (*p && *p != '\n' && *p != '\r') p++;
        continue;
      }
      bs = before;  // not an escape after all: the letter is text
    }
    put(c);
    p++;
  }
}

// ---- numbered escapes ----

namespace {

const cg_symbol *called_function(const cg_node *n) {
  if (!n) return nullptr;
  if (n->op == OP_CALL) {
    if (n->callee) return n->callee;
    if (n->left && n->left->op == OP_ID) return n->left->sym;
  }
  if (n->op == OP_ID && n->sym && is_function_type(n->sym->type)) return n->sym;
  return nullptr;
}

const cg_symbol *argument_area(const cg_node *n) {
  const cg_symbol *f = called_function(n);
  return f ? f->fn().param_area : nullptr;
}

// A call's result lies in the callee's parameter area: an area of another module has no
// bank known here and is selected by its name before each use.
void select_operand_bank(const cg_node *n) {
  const cg_node *inner = n;
  while (inner && (inner->op == OP_CONV || inner->op == OP_ADDR || inner->op == OP_ADD || inner->op == OP_DEREF ||
                   inner->op == OP_BITFIELD))
    inner = inner->left;
  const cg_symbol *object = inner && inner->op == OP_CALL && inner->callee ? inner->callee->fn().param_area : object_of(n);
  int32_t bank = bank_of_operand(n);
  // A byte past the start of such an area (an argument after the first) is selected by
  // the area's name too.
  if (!object && bank == BANK_UNKNOWN && inner && inner->op == OP_ID) object = inner->sym;
  select_bank(object, bank);
}

void in_bank_form(const cg_node *n) {
  int32_t bank = bank_of_operand(n);
  if (bank == BANK_UNKNOWN) put_text(chip_params.family == FAMILY_QEL12 ? "&01fh" : "&07fh");
  else put_text(bank_suffix(bank));
}

// The count of the delay: a constant node, or the constant argument of a call.
int64_t delay_cycles(const cg_node *n) {
  if (!n) return 0;
  if (n->op == OP_CONST) return static_cast<uint32_t>(n->value);
  if (binary_node(n) && n->right) {
    if (int64_t c = delay_cycles(n->right)) return c;
  }
  if (has_left_child(n) && n->op != OP_CALL) return delay_cycles(n->left);
  for (const cg_node *a : n->args)
    if (int64_t c = delay_cycles(a)) return c;
  return 0;
}

// Cycles spent in straight code: two-cycle nops and a clrwdt for an odd one.
std::string padding(int64_t cycles) {
  std::string text;
  for (; cycles >= 2; cycles -= 2) text += "nop2\t`2 cycle nop\n";  // the back quote writes the comment's ";"
  if (cycles) text += "clrwdt\n";
  return text;
}

std::string loop_count(int64_t count) { return "movlw\t" + std::to_string(count & 0xFF) + "\n"; }

void delay(cg_node *n) {
  int64_t cycles = delay_cycles(n);
  if (cycles > DELAY_MAX_CYCLES) {
    message(1274, static_cast<long>(DELAY_MAX_CYCLES));
    return;
  }
  std::string text;
  if (cycles <= 0) return;
  if (cycles <= 8) {
    text = padding(cycles);
  } else if (cycles <= 1792) {
    // movlw + movwf, then rounds of r cycles (the last one a cycle short)
    int64_t round = 3, count = 0;
    for (; round <= 7; round++) {
      count = (cycles - 1) / round;
      if (count <= 256) break;
    }
    int64_t rest = cycles - 1 - round * count;
    text = loop_count(count) + "E41Nmovwf (XN)E42N,f\n\buNN7:\n" + padding(round - 3) +
           "decfsz (XN)E42N,f\ngoto uNN7\n" + padding(rest);
  } else {
    // outer count O, inner count I: 3I + 770(O - 1) + 5 cycles
    int64_t outer = (cycles - 8) / 770 + 1;
    int64_t inner = (cycles - 8) % 770 / 3 + 1;
    if (inner > 256) inner = 256;
    int64_t spent = 3 * inner + 770 * (outer - 1) + 5;
    text = loop_count(outer) + "E41Nmovwf (XN+1)E42N,f\n" + loop_count(inner) + "movwf (XN)E42N,f\n\buNN7:\n" +
           "decfsz (XN)E42N,f\ngoto uNN7\ndecfsz (XN+1)E42N,f\ngoto uNN7\n" + padding(cycles - spent);
  }
  if (!text.empty() && text.back() == '\n') text.pop_back();
  expand_template(n, text.c_str(), n->choice->length ? n->choice->length - 1 : 0);
}

// Zero in W (and Z set) when the left operand equals the constant on the right, byte by
// byte; once a byte differs the later ones are skipped and Z stays clear.
void compare_with_constant(cg_node *n) {
  const cg_node *c = binary_node(n) ? below_conversions(n->right) : nullptr;
  if (!c || c->op != OP_CONST || !n->left) return;
  int64_t size = size_of(n->left);
  if (size < 1) return;
  uint32_t v = static_cast<uint32_t>(c->value);
  std::string text;
  for (int64_t b = 0; b < size; b++) {
    uint32_t byte = b < 4 ? (v >> (8 * b)) & 0xFF : 0;
    char sel[32];
    snprintf(sel, sizeof sel, "~%d/%dL", static_cast<int>(b), static_cast<int>(size));
    if (b > 0 && byte == 0) {
      text += std::string("iorwf ") + sel + ",w\n";
      continue;
    }
    if (b > 0) text += "skipnz\n";
    if (byte == 0) text += std::string("movf ") + sel + ",w\n";
    else if (byte == 1) text += std::string("decf ") + sel + ",w\n";
    else if (byte == 255) text += std::string("incf ") + sel + ",w\n";
    else text += "movlw " + std::to_string(byte) + "\n" + (b > 0 ? "skipnz\n" : "") + "xorwf " + sel + ",w\n";
  }
  if (!text.empty()) text.pop_back();
  expand_template(n, text.c_str(), n->choice->length ? n->choice->length - 1 : 0);
}

// A byte shifted by a constant count in place: rotates through a cleared carry, a nibble
// swap with a mask for 4 and more. An assignment of a shifted value shifts its
// destination (the rule copies the value there first).
void shift_byte(cg_node *n) {
  const cg_node *shift = n;
  if (n->op == OP_ASSIGN && binary_node(n) && n->right && (n->right->op == OP_SHL || n->right->op == OP_SHR))
    shift = n->right;
  const cg_node *c = binary_node(shift) ? below_conversions(shift->right) : nullptr;
  if (!c || c->op != OP_CONST) return;
  int32_t count = c->value;
  bool left = shift->op == OP_ASG_SHL || shift->op == OP_SHL;
  bool is_signed = !left && shift->left && type_arith(shift->left->type) == AC_SIGNED;
  const char *rot = left ? "rlf" : "rrf", *back = left ? "rrf" : "rlf";
  unsigned mask = left ? (255u << count) & 255u : 255u >> count;
  std::string text;
  auto rotate = [&](int k) {
    for (int i = 0; i < k; i++) {
      if (is_signed) text += "rlf L,w\n";
      else text += "clrc\n";
      text += std::string(rot) + " L,f\n";
    }
  };
  auto masked = [&]() {
    text += "movlw\t" + std::to_string(mask) + "\nandwf\tL,f\n";
    if (is_signed) {
      text += "movlw\t" + std::to_string(~mask & 255u) + "\nbtfsc\tL," + std::to_string(7 - count) + "\niorwf\tL,f\n";
    }
  };
  if (count >= 1 && count <= 3) {
    rotate(count);
  } else if (count == 4) {
    text += "swapf L,f\n";
    masked();
  } else if (count == 5 || count == 6) {
    text += "swapf L,f\n";
    for (int i = 4; i < count; i++) text += std::string(rot) + " L,f\n";
    masked();
  } else if (count == 7) {
    // the bit that stays goes out into the carry and in again at the other end
    text += std::string(back) + " L,f\nclrf L\n" + back + " L,f\n";
    if (is_signed) masked();
  }
  if (!text.empty()) text.pop_back();
  expand_template(n, text.c_str(), n->choice->length ? n->choice->length - 1 : 0);
}

std::string rom_bytes(const cg_node *n) {
  const cg_node *c = below_conversions(n);
  int64_t size = size_of(n);
  if (size < 1) size = 1;
  if (size > 4) size = 4;
  uint32_t v = c && c->op == OP_CONST ? static_cast<uint32_t>(c->value) : 0;
  std::string text;
  for (int64_t b = 0; b < size; b++) {
    if (b) text += "\n\t";
    text += std::to_string((v >> (8 * b)) & 0xFF);
  }
  return text + "\n";
}

// The label of the piece of the temporaries that holds the operand's temporary (its
// reference names it): the bank that its code selects.
cg_symbol *temp_piece_of(const cg_node *node, cg_symbol *area) {
  if (!node || escape_entry < 0 || escape_entry >= CHOICE_CHAIN_LIMIT || !cur_function) return area;
  int32_t r = node->choice->regs[escape_entry][CHOICE_X];
  return r >= REG_PSEUDO ? temp_byte(cur_function, r - REG_PSEUDO).area : area;
}

void store_in_parameter_area(const cg_symbol *area, int32_t byte, bool leading_tab) {
  if (!area) return;
  int32_t bank = area_bank(area);
  std::string line = std::string(leading_tab ? "\t" : "") + "movwf\t(" + symbol_asm_name(area) + "+" + std::to_string(byte) +
                     ")" + area_suffix(area) + "\n";
  if (bank >= 1 || object_in_movable_bank(area)) select_bank(area, bank);
  put_text(line);
}

}  // namespace

uint32_t expand_escape(cg_node *node, int32_t n, int32_t offset, int32_t divisor) {
  (void)divisor;
  bank_lines_in_front in_front;
  uint32_t result = static_cast<uint16_t>(offset);
  cg_symbol *area = cur_function ? func_auto_symbol(cur_function) : nullptr;
  switch (n) {
    case 1:
      if (area) {
        if (cur_function->fn().temp_size < 2) cur_function->make_fn().temp_size = 2;
        put_text(symbol_asm_name(area));
      }
      break;
    case 3: case 30: case 44: break;
    case 4:
      if (size_of(node) > largest_operand) largest_operand = static_cast<int32_t>(size_of(node));
      break;
    case 5:
      if (const cg_symbol *a = argument_area(node)) select_bank(a, area_bank(a));
      break;
    case 6:
      if (const cg_symbol *a = argument_area(node)) put_text(symbol_asm_name(a));
      break;
    case 7:
      if (const cg_symbol *a = argument_area(node)) {
        int32_t bank = area_bank(a);
        if (bank > 0 || object_in_movable_bank(a)) put_text(area_suffix(a));
      }
      break;
    case 9:
      if (emit_switch_hook) emit_switch_hook(node);
      break;
    case 11: case 83: set_output_psect(PSK_TEXT); break;
    case 12:
      if (is_volatile(node)) pending_comment = "volatile";
      break;
    case 13: case 14:
      page_rule_code(n == 13);
      break;
    case 15:
      for (const cg_node *b = node; b; b = has_left_child(b) ? b->left : nullptr)
        if (b->op == OP_BITFIELD && b->member) {
          put_format("%" PRId32, b->member->rare().bit_offset);
          break;
        }
      break;
    case 16: shift_byte(node); break;
    case 17: case 18:
      if (copy_level > 1 && n == 18) put_format("i%d", copy_level);
      break;
    case 21: compare_with_constant(node); break;
    case 32: put_text(is_literal(node) ? "lw" : "wf"); break;
    case 33: put_text(is_literal(node) ? "lw" : "f"); break;
    case 34: if (!is_literal(node)) put_text(",w"); break;
    case 35: if (!is_literal(node)) put_text(",f"); break;
    case 36:
      if (const cg_symbol *s = object_of(node)) put_format("0x%" PRIX32, s->address);
      break;
    case 37: put_text(is_literal(node) ? "movlw" : "incf"); break;
    case 38: if (is_literal(node)) put_text("+1"); break;
    case 40: select_operand_bank(node); break;
    case 41:
      if (!is_register_variable(node) && area) select_bank(temp_piece_of(node, area), area_bank(temp_piece_of(node, area)));
      break;
    case 42:
      if (!is_register_variable(node) && !output_suppressed && area) put_text(area_suffix(temp_piece_of(node, area)));
      break;
    case 43: case 51: track_forget(TRK_IRP); break;
    case 45: in_bank_form(node); break;
    case 46: put_text("&0ffh"); break;
    case 47:
      if (chip_params.family == FAMILY_QEL14) select_irp_bank_of(node);
      break;
    case 48:
      // A one-byte pointer reaches one bank pair: IRP picks it. Targets not known to lie
      // in banks 2-3 (common memory only, none yet) read with IRP clear, so that the
      // IRP a previous access left cannot send the pointer to the wrong pair.
      if (chip_params.family == FAMILY_QEL14) {
        uint32_t banks = node && node->ptr ? node->ptr->flags & 0xFFFF : 0;
        select_irp_bank(banks && !(banks & ~0x2u) ? 2 : 0);
      }
      break;
    case 49: case 50: {
      const cg_node *m = node;
      if (n == 49)
        while (m && m->op == OP_DEREF) m = m->left;
      int32_t bank = bank_of_operand(m);
      remembered_bank = bank;
      if (chip_params.family == FAMILY_QEL14) select_irp_bank(bank);
      else if (chip_params.family == FAMILY_QEL14E) emit_bank_pair_select(bank);
      break;
    }
    case 52: {
      int32_t bank = bank_of_operand(node);
      if (bank < 0) put_text("0x00");
      else put_format("0x%X", static_cast<unsigned>(bank));
      break;
    }
    case 53:
      if (chip_params.family == FAMILY_QEL14E) emit_fsr_high(false, remembered_bank);
      break;
    case 54: if (chip_params.family == FAMILY_QEL14E) put_text("0"); break;
    case 60:
      if (!loop_heads.kept) lose_bank_state();
      loop_heads.kept = false;
      break;
    case 61: end_line(); break;
    case 62: if (chip_params.family == FAMILY_QEL12) forget_fsr_bank_bits(); break;
    case 66: if (!is_literal(node)) select_operand_bank(node); break;
    case 72: put_text(rom_bytes(node)); break;
    case 75: function_flag = true; break;
    case 76: delay(node); break;
    case 77: if (cur_function) put_text(symbol_asm_name(cur_function)); break;
    case 78:
      if (const cg_symbol *a = argument_area(node)) store_in_parameter_area(a, --arg_store_byte < 0 ? 0 : arg_store_byte, false);
      break;
    case 79: arg_store_byte = node ? static_cast<int32_t>(size_of(node)) : 0; break;
    case 80: case 84:
      if (cur_function) store_in_parameter_area(func_param_symbol(cur_function), 0, true);
      break;
    case 82:
      set_output_psect(PSK_JMPTAB);
      flush_psect(false);
      break;
    case 88:
      if (node && node->left && node->left->op == OP_ID && node->left->sym) emit_stackless_call(node->left->sym);
      break;
    case 86:
      if (cur_function) write_before_line("\tFNCALL " + symbol_asm_name(cur_function) + ",stringtab\n");
      break;
    // the routine that reads a byte of the table the node names (with its low address in W)
    case 89: {
      const cg_symbol *table = table_named_by(node);
      // An absolute table that no computed jump reaches: the lowering refuses its reads at
      // their lines, so this only stands guard for a read it did not see (the line here
      // is not the read's).
      if (chip_params.family == FAMILY_QEL12 && is_absolute_table(table) && !absolute_table_readable(table) &&
          !have_errors())
        message_once(1671, table->name, static_cast<unsigned long>(table->address));
      put_text(table_access_entry(table));
      break;
    }
    case 87: {
      const cg_node *c = below_conversions(node);
      put_text(c && c->op == OP_CONST && c->value < 0 ? "0ffh" : "00h");
      break;
    }
    default:
      message(679, static_cast<int>(n));
      break;
  }
  return result;
}

// ---- walking the tree ----

void expand_template_lines(cg_node *node, const char *text, int entry) {
  ls = line_state{};
  ls.tab_pending = true;
  page_rule_code(true);
  {
    bank_lines_in_front in_front;
    expand_template(node, text, entry);
    end_line();
  }
  page_rule_code(false);
}

void write_post_templates(cg_node *node) {
  if (!node) return;
  for (int i = node->choice->length - 1; i >= 0; i--) {
    const cg_rule &rule = active_rules.rules[node->choice->rules[i]];
    if (!rule.post_template) continue;
    ls = line_state{};
    ls.tab_pending = true;
    expand_template(node, rule.post_template, i);
    end_line();
  }
}

namespace {

// Pseudo registers taken for a node's own results before its operands are written, so
// that the operands' temporaries, dead once the node's code has read them, can be
// given back. Each one waits unused through its operands' code: below a few such nodes
// (a chain of them as deep as a generated expression would keep one a level) a node takes
// its own when its code is written, beside its operands' results.
std::map<uint64_t, int32_t> reserved_pseudo;
uint64_t entry_key(const cg_node *n, int i) { return (static_cast<uint64_t>(n->serial) << 8) | static_cast<uint64_t>(i); }
constexpr int RESERVING_DEPTH_LIMIT = 6;
int reserving_above = 0;  // nodes above the one being written that took theirs early

bool reserve_own_pseudo_regs(cg_node *n) {
  if (reserving_above >= RESERVING_DEPTH_LIMIT) return false;
  bool any = false;
  for (int i = 0; i < n->choice->length; i++) {
    const cg_rule &rule = active_rules.rules[n->choice->rules[i]];
    if (rule.result_reg > CLASS_LAST) {
      reserved_pseudo[entry_key(n, i)] = new_pseudo_reg(n, static_cast<int32_t>(rule.result_reg));
      any = true;
    }
  }
  return any;
}

// Gives back what the operands' code left held (the bytes of `after` that `before` did
// not hold): dead once the node's code has read them. The node's own result stays.
void release_operand_pseudo_regs(const pseudo_reg_bytes &before, pseudo_reg_bytes after) {
  for (size_t k = 0; k < after.size() && k < before.size(); k++)
    if (before[k]) after[k] = false;
  release_pseudo_reg_bytes(after);
}

// The node's result lies in a register of its own (or nowhere that an operand owns). A
// chain rule that passes its value on leaves it where the rule before put it.
bool result_is_own(const cg_node *n) {
  for (int i = n->choice->length - 1; i >= 0; i--) {
    switch (active_rules.rules[n->choice->rules[i]].rule_flags & RK_MASK) {
      case RK_CHOSEN: return true;
      case RK_LEFT:
        if (i > 0) break;
        return false;
      default: return false;
    }
  }
  return false;
}

// The operand of a binary node whose value is dead once the node's code has read it:
// the other one holds the node's result (a chain rule that passes its value on leaves
// it where the rule before put it).
const cg_node *operand_read_up(const cg_node *n) {
  if (!binary_node(n)) return nullptr;
  for (int i = n->choice->length - 1; i >= 0; i--) {
    switch (active_rules.rules[n->choice->rules[i]].rule_flags & RK_MASK) {
      case RK_LEFT:
        if (i == 0) return n->right;
        break;
      case RK_RIGHT: return n->left;
      default: return nullptr;
    }
  }
  return nullptr;
}

void write_entry(cg_node *n, int i) {
  const cg_rule &rule = active_rules.rules[n->choice->rules[i]];
  int32_t (&regs)[3] = n->choice->regs[i];
  // Taken in the measuring pass too: the function's temporary size is what it reaches.
  if (rule.result_reg > CLASS_LAST) {
    int32_t old = regs[CHOICE_X];
    auto reserved = reserved_pseudo.find(entry_key(n, i));
    if (reserved != reserved_pseudo.end()) {
      regs[CHOICE_X] = reserved->second;
      reserved_pseudo.erase(reserved);
    } else {
      regs[CHOICE_X] = new_pseudo_reg(n, static_cast<int32_t>(rule.result_reg));
    }
    if (regs[CHOICE_G] == old || (rule.rule_flags & RK_MASK) == RK_CHOSEN) regs[CHOICE_G] = regs[CHOICE_X];
  }
  const char *text = rule.insn_template;
  if (text && strncmp(text, "#error", 6) == 0) {
    if (!output_suppressed) message(1137, text);
  } else if (text && *text) {
    ls = line_state{};
    if (*text != '\b') ls.tab_pending = true;
    page_rule_code(true);
    {
      bank_lines_in_front in_front;
      expand_template(n, text, i);
      end_line();
    }
    page_rule_code(false);
  }
}

// Assembler lines that only wait (nop, clrwdt, sleep) leave the bank and go on in line.
bool asm_keeps_bank(const std::string &text) {
  static const char *const waits[] = {"nop", "clrwdt", "sleep"};
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    size_t comment = line.find(';');
    if (comment != std::string::npos) line.erase(comment);
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    size_t last = line.find_last_not_of(" \t\r");
    std::string word = line.substr(first, last - first + 1);
    for (char &c : word) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    bool wait = false;
    for (const char *w : waits) wait = wait || word == w;
    if (!wait) return false;
  }
  return true;
}

bool merges_state(int32_t op) { return op == OP_LAND || op == OP_LOR || op == OP_COLON; }

const cg_symbol *direct_callee(const cg_node *call) {
  const cg_node *f = call->left;
  return f && f->op == OP_ID && f->sym && is_function_type(f->sym->type) ? f->sym : nullptr;
}

}  // namespace

void gen_tree_code(cg_node *n) {
  if (!n) return;
  if (n->op == OP_ASM) {
    std::string text = n->text;
    if (!text.empty() && text.back() != '\n') text += '\n';
    out_text(text.c_str());
    // The tracker cannot follow the lines: they may select a bank, or return.
    if (!asm_keeps_bank(n->text)) {
      forget_bank_state();
      track_function_opaque = true;
    }
    return;
  }
  if (!n->choice->length) return;
  bool nested = (dope[n->op] & D_LOGICAL) != 0;
  if (nested) nesting++;
  int32_t saved_value = n->value;
  if (n->op == OP_CALL) n->value = push_depth;
  bool reserved = reserve_own_pseudo_regs(n);
  if (reserved) reserving_above++;
  pseudo_reg_bytes held_before = pseudo_regs_held();
  for (cg_node *a : n->args) gen_tree_code(a);
  cg_node *first = nullptr, *second = nullptr;
  const cg_node *read_up = operand_read_up(n);
  pseudo_reg_bytes read_up_holds;
  if (binary_node(n)) {
    first = n->choice->left_first ? n->left : n->right;
    second = n->choice->left_first ? n->right : n->left;
    pseudo_reg_bytes before = read_up == first ? pseudo_regs_held() : pseudo_reg_bytes{};
    gen_tree_code(first);
    if (read_up == first) read_up_holds = pseudo_regs_taken_since(before);
    if (read_up == second) before = pseudo_regs_held();
    if (merges_state(n->op)) {
      tracked_state after_first = track;
      const cg_symbol *named_after_first = banksel_identity();
      gen_tree_code(second);
      track_pair merged = track_merge_pair({after_first.known, after_first.value}, {track.known, track.value});
      track.known = merged.known;
      track.value = merged.value;
      join_banksel_identity(named_after_first);
    } else {
      gen_tree_code(second);
    }
    if (read_up == second) read_up_holds = pseudo_regs_taken_since(before);
  } else if (has_left_child(n)) {
    first = n->left;
    gen_tree_code(first);
  }
  reset_bytes();
  if (reserved) reserving_above--;
  pseudo_reg_bytes operands_held = pseudo_regs_held();
  for (int i = 0; i < n->choice->length; i++) {
    write_entry(n, i);
    // The callee may leave another bank selected: what is known after it comes from its
    // summary, or nothing is (the rules that copy the result select the bank afresh).
    if (i == 0 && n->op == OP_CALL && !call_line_has_followers(n, active_rules.rules[n->choice->rules[0]].insn_template, 0))
      bank_state_after_call(cur_function, direct_callee(n));
  }
  if (second) write_post_templates(second);
  if (first) write_post_templates(first);
  if (result_is_own(n)) release_operand_pseudo_regs(held_before, operands_held);
  else if (read_up) release_pseudo_reg_bytes(read_up_holds);
  if (n->op == OP_CALL) n->value = saved_value;
  if (nested) nesting--;
}

// ---- statements ----

namespace {

bool after_label = false;

bool is_label_statement(const cg_node *t) { return t->op == OP_LABEL || t->op == OP_LABEL_E; }

bool names_function(const cg_node *n) { return n && n->op == OP_ID && n->sym && is_function_type(n->sym->type); }

// The register of the family that holds bank bits, at its address in every bank: STATUS
// (RP0, RP1, IRP), the enhanced family's BSR, the 12-bit family's FSR.
bool is_bank_register(const cg_symbol *s) {
  if (!s || !(s->flags & SF_ABSOLUTE) || is_function_type(s->type)) return false;
  uint32_t a = symbol_byte_address(s);
  switch (chip_params.family) {
    case FAMILY_QEL12: return (a & 0x1F) == 4;
    case FAMILY_QEL14E: return (a & 0x7F) == 8;
    default: return (a & 0x7F) == 3;
  }
}

bool touches_bank_register(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_ID) return is_bank_register(n->sym);
  for (const cg_node *a : n->args)
    if (touches_bank_register(a)) return true;
  return touches_bank_register(n->left) || touches_bank_register(n->right);
}

bool has_inline_lines(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_ASM) return !asm_keeps_bank(n->text);
  for (const cg_node *a : n->args)
    if (has_inline_lines(a)) return true;
  return has_inline_lines(n->left) || has_inline_lines(n->right);
}

// The label a jump statement goes to: -1 for a statement that jumps nowhere, -2 for one
// whose target is not a plain label number.
int64_t jump_target(const cg_node *t) {
  const cg_node *label = nullptr;
  if (t->op == OP_JUMP || t->op == OP_JUMP_E) label = t->left;
  else if (t->op == OP_JUMP_IF) label = t->right;
  else return -1;
  return label && label->op == OP_CONST ? label->value : -2;
}

int64_t label_defined(const cg_node *t) {
  return is_label_statement(t) && t->left && t->left->op == OP_CONST ? t->left->value : -1;
}

// The case and default labels of a switch's case list.
void switch_labels(const cg_node *n, std::set<int64_t> &labels) {
  if (!n) return;
  if (n->op == OP_COMMA) {
    switch_labels(n->left, labels);
    switch_labels(n->right, labels);
  } else if (n->op == OP_JUMP_IF && n->right && n->right->op == OP_CONST) {
    labels.insert(n->right->value);
  } else if (n->op == OP_CONST) {
    labels.insert(n->value);
  }
}

// Labels that only earlier jump statements of the function reach (the arms of an if, an
// early return): the bank state after one is what those jumps and the line before it agree
// on. A jump statement gives the state of its lines that name the label (else the state
// at its start less the bits its own code changes). A switch counts as one jump to each
// of its labels, with the state its compare chain jumps with. A label that a later
// statement jumps to (a loop), that inline assembly or a switch's jump table may reach, or
// that is reached by fewer jumps than counted knows nothing.
struct label_joins {
  std::unordered_map<int64_t, uint32_t> expected;  // joinable label -> jump statements before it
  std::unordered_map<int64_t, std::pair<uint32_t, track_pair>> arrived;
  bool fall_through = true;
  bool by_blocks = false;

  void begin(const std::vector<cg_node *> &statements, bool blocks) {
    expected.clear();
    arrived.clear();
    fall_through = true;
    // The blocks of the function carry the state into every label instead.
    by_blocks = blocks;
    if (by_blocks) return;
    std::unordered_map<int64_t, std::vector<size_t>> jumps;
    std::unordered_map<int64_t, size_t> defined;
    for (size_t i = 0; i < statements.size(); i++) {
      const cg_node *t = statements[i];
      if (!t) continue;
      if (has_inline_lines(t)) return;
      if (t->op == OP_SWITCH) {
        std::set<int64_t> reached;
        switch_labels(t->right, reached);
        for (int64_t label : reached) jumps[label].push_back(i);
        continue;
      }
      int64_t to = jump_target(t);
      if (to == -2) return;
      if (to >= 0) jumps[to].push_back(i);
      int64_t label = label_defined(t);
      if (label >= 0 && !defined.emplace(label, i).second) defined[label] = SIZE_MAX;
    }
    for (const auto &[label, at] : defined) {
      if (at == SIZE_MAX) continue;
      const std::vector<size_t> &from = jumps[label];
      bool forward = true;
      for (size_t j : from) forward = forward && j < at;
      if (forward) expected[label] = static_cast<uint32_t>(from.size());
    }
  }

  void jumped(int64_t label, track_pair state) {
    auto &a = arrived[label];
    a.second = a.first ? track_merge_pair(a.second, state) : state;
    a.first++;
  }

  void at_label(int64_t label) {
    if (by_blocks) return;
    auto e = expected.find(label);
    auto a = arrived.find(label);
    uint32_t count = a == arrived.end() ? 0 : a->second.first;
    if (e == expected.end() || count != e->second || (!fall_through && count == 0)) {
      lose_bank_state();
      return;
    }
    track_pair state{track.known, track.value};
    if (count) state = fall_through ? track_merge_pair(state, a->second.second) : a->second.second;
    join_bank_state(state);
  }
};

label_joins joins;

// The states that the jumps of the statements written since the last take left with.
struct jump_exit_states {
  bool any = false;
  track_pair state;
  void add(track_pair s) {
    state = any ? track_merge_pair(state, s) : s;
    any = true;
  }
};
jump_exit_states jump_exits;

// The source file of the line directives that follow, named when it changes: the
// assembler records it with the lines, so that the linker can point a message about a
// function's code at the function's source.
std::string directive_file;
}  // namespace

void write_file_directive(const char *file) {
  if (!file || !*file || directive_file == file) return;
  directive_file = file;
  out_printf("\tfile\t\"%s\"\n", file);
}

void begin_statement_joins(const std::vector<cg_node *> &statements, bool by_blocks) {
  joins.begin(statements, by_blocks);
  jump_exits = jump_exit_states{};
}

bool take_jump_exits(track_pair &state) {
  bool any = jump_exits.any;
  state = jump_exits.state;
  jump_exits = jump_exit_states{};
  return any;
}

bool statement_blocks(const std::vector<cg_node *> &statements, std::vector<size_t> &starts,
                      std::vector<std::vector<int32_t>> &preds) {
  starts.clear();
  preds.clear();
  std::unordered_map<int64_t, int32_t> block_of_label;
  bool ends = true;
  for (size_t i = 0; i < statements.size(); i++) {
    const cg_node *t = statements[i];
    if (!t) continue;
    if (has_inline_lines(t)) return false;
    bool label = is_label_statement(t) && !names_function(t->left);
    if (label && label_defined(t) < 0) return false;
    if (ends || label) starts.push_back(i);
    if (label && !block_of_label.emplace(label_defined(t), static_cast<int32_t>(starts.size() - 1)).second) return false;
    int64_t to = jump_target(t);
    if (to == -2) return false;
    ends = to >= 0 || t->op == OP_SWITCH;
  }
  preds.resize(starts.size());
  auto edge = [&](int64_t label, size_t from) {
    auto b = block_of_label.find(label);
    if (b == block_of_label.end()) return false;
    std::vector<int32_t> &p = preds[b->second];
    if (std::find(p.begin(), p.end(), static_cast<int32_t>(from)) == p.end()) p.push_back(static_cast<int32_t>(from));
    return true;
  };
  for (size_t k = 0; k < starts.size(); k++) {
    size_t end = k + 1 < starts.size() ? starts[k + 1] : statements.size();
    const cg_node *last = nullptr;
    for (size_t i = starts[k]; i < end; i++)
      if (statements[i]) last = statements[i];
    bool falls = true;
    if (last && last->op == OP_SWITCH) {
      std::set<int64_t> reached;
      switch_labels(last->right, reached);
      for (int64_t label : reached)
        if (!edge(label, k)) return false;
    } else if (last && jump_target(last) >= 0) {
      if (!edge(jump_target(last), k)) return false;
      falls = last->op == OP_JUMP_IF;
    }
    if (falls && k + 1 < starts.size()) preds[k + 1].push_back(static_cast<int32_t>(k));
  }
  return true;
}

void note_switch_jump(int32_t label) { statement_jump.arrive(label); }

void note_switch_table() { statement_jump.table = true; }

void write_statement(cg_node *tree, int32_t line) {
  if (!tree) return;
  if (!output_suppressed) {
    flush_psect(after_label);
    bool function_label = tree->op == OP_LABEL && names_function(tree->left);
    bool marked_empty = tree->op == OP_EMPTY;
    if (function_label || (line_directives && !marked_empty)) {
      if (line_directive_hook) {
        line_directive_hook(line, tree->file);
      } else {
        write_file_directive(tree->file);
        out_printf("\tline\t%d\n", static_cast<int>(line));
      }
    }
    if (!tree->comment.empty()) {
      std::string text = tree->comment;
      if (text.back() != '\n') text += '\n';
      out_text(text.c_str());
    }
  }
  push_depth = 0;
  next_statement_pseudo_regs();
  track_pair start{track.known, track.value};
  uint32_t modified_before = track.modified;
  track.modified = 0;
  int64_t to = jump_target(tree);
  statement_jump = statement_jumps{};
  if (to >= 0) statement_jump.label = tree->op == OP_JUMP_IF ? tree->right : tree->left;
  gen_tree_code(tree);
  statement_jump.line_ends();
  if (push_depth > max_push_depth) max_push_depth = push_depth;
  after_label = is_label_statement(tree);
  // Code elsewhere jumps here with its own bank selection.
  if (after_label && !names_function(tree->left)) joins.at_label(label_defined(tree));
  // A write to a register that holds bank bits selects a bank the tracker cannot tell.
  if (touches_bank_register(tree)) forget_bank_state();
  uint32_t own = track.modified;
  track.modified |= modified_before;
  // The lines that jump tell the state they leave with; failing them, the state at the
  // statement's start less what its code changed.
  if (to >= 0) {
    auto line = statement_jump.arrivals.find(to);
    track_pair state = line != statement_jump.arrivals.end()
                           ? line->second
                           : track_pair{start.known & ~own, start.value & start.known & ~own};
    joins.jumped(to, state);
    jump_exits.add(state);
  }
  if (tree->op == OP_SWITCH) {
    for (const auto &[label, state] : statement_jump.arrivals) {
      if (!statement_jump.table) joins.jumped(label, state);
      jump_exits.add(state);
    }
    // A jump table leaves with the state its code ends in.
    jump_exits.add({track.known, track.value});
  }
  statement_jump = statement_jumps{};
  joins.fall_through = tree->op != OP_JUMP && tree->op != OP_JUMP_E;
  if (tree->op == OP_CALL && tree->left && tree->left->op == OP_ID && tree->left->sym)
    tree->left->sym->flags2 &= ~S2_UNUSED;
}

void install_statement_writer() { write_statement_hook = write_statement; }

namespace {
const bool statement_writer_installed = (install_statement_writer(), true);
}  // namespace

void reset_node_label_counter() { node_label_counter = 0; }
uint32_t node_label_mark() { return node_label_counter; }
void node_label_restore(uint32_t mark) { node_label_counter = mark; }

void reset_expander() {
  ls = line_state{};
  pending_comment.clear();
  reset_bytes();
  deferred = deferred_text{};
  node_labels.clear();
  // node_label_counter runs on over the whole file: two functions' "u" labels must differ.
  nesting = 0;
  push_depth = max_push_depth = 0;
  largest_operand = 0;
  function_flag = false;
  arg_store_byte = 0;
  remembered_bank = BANK_UNKNOWN;
  after_label = false;
}
