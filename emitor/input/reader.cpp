#include "reader.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "alert.h"
#include "asmhead.h"
#include "build.h"
#include "callgraph.h"
#include "declare.h"
#include "hash.h"
#include "initvalues.h"
#include "library.h"
#include "lppcode.h"
#include "outfile.h"
#include "pointers.h"
#include "reg.h"
#include "scopes.h"
#include "sdbfile.h"
#include "settings.h"
#include "structalias.h"
#include "tree_util.h"

// ---- the byte source ----

int ic_stream::get() {
  if (pushed >= 0) {
    int c = pushed;
    pushed = -1;
    return c;
  }
  for (;;) {
    if (limit == 0) return EOF;
    int c;
    if (file) {
      c = getc(file);
    } else {
      c = text && *text ? static_cast<unsigned char>(*text++) : EOF;
    }
    if (c == EOF) return EOF;
    if (limit > 0) limit--;
    // Descramble first: a scrambled byte may read 13 without being a carriage return.
    if (descramble) {
      counter = static_cast<uint8_t>(counter + 1);
      c = static_cast<uint8_t>(c ^ counter ^ lpp_key[counter % 32]);
    }
    if (c != '\r') return c;
  }
}

void ic_stream::unget(int c) { pushed = c; }

namespace {

// ---- reader state ----

enum { TOKEN_MAX = 510 };

ic_stream *in = nullptr;
std::string input_name;       // for messages before the first line record
bool body_open = false;       // a function body is being read
std::vector<int32_t> open_blocks;  // start lines
uint16_t next_level_mask = 1;
const regset *next_variable_regs = nullptr;  // a varregs pragma read outside a body
int32_t switch_strategy = 0;
long label_base = 0, label_high = 0;
long string_base = 0, string_high = 0;
bool reading_module = false;
bool usr_mode_seen = false, sys_mode_seen = false;
int32_t files_read = 0;
std::string text_psect;       // psect of following functions (psect pragma for "text")


const char *position_file = nullptr;
void position_hook() {
  if (cur_file && *cur_file) {
    set_message_position(cur_file, &cur_line, nullptr, nullptr);
  } else {
    position_file = input_name.c_str();
    set_message_position(input_name.empty() ? nullptr : position_file, nullptr, nullptr, nullptr);
  }
}

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The rest of the current line (the line feed consumed, not returned).
std::string rest_of_line() {
  std::string line;
  int c;
  while ((c = in->get()) != EOF && c != '\n')
    if (line.size() < 1536) line += static_cast<char>(c);
  return line;
}

// A line record: the digits after the quote are the line; a file name may follow on the
// same line, blanks included.
void line_record(const std::string &token) {
  cur_line = atoi(token.c_str() + 1);
  int c = in->get();
  if (c == '\n' || c == EOF) return;
  std::string name = rest_of_line();
  size_t start = name.find_first_not_of(" \t");
  if (start == std::string::npos) return;
  name = name.substr(start);
  while (!name.empty() && is_blank(static_cast<unsigned char>(name.back()))) name.pop_back();
  cur_file = intern_file_name(name.c_str());
}

// The next run of non-white characters, line records consumed on the way.
bool next_token(std::string &token) {
  for (;;) {
    token.clear();
    int c;
    while ((c = in->get()) != EOF && is_blank(c)) {
    }
    if (c == EOF) return false;
    while (c != EOF && !is_blank(c)) {
      if (token.size() == TOKEN_MAX) {  // a longer run goes on as the next token
        in->unget(c);
        break;
      }
      token += static_cast<char>(c);
      c = in->get();
    }
    if (c != EOF && is_blank(c)) in->unget(c);
    if (token[0] == '"' && token.size() > 1 && isdigit(static_cast<unsigned char>(token[1]))) {
      int after = in->get();
      if (after == '\n' || after == EOF) {
        cur_line = atoi(token.c_str() + 1);
        continue;
      }
      in->unget(after);
      line_record(token);
      continue;
    }
    return true;
  }
}

// The text up to the closing "]" of a record, which is consumed.
std::string text_to_bracket() {
  std::string text;
  int c;
  while ((c = in->get()) != EOF && c != ']') text += static_cast<char>(c);
  if (c == EOF) message(714);
  size_t a = text.find_first_not_of(" \t\n");
  size_t b = text.find_last_not_of(" \t\n");
  return a == std::string::npos ? "" : text.substr(a, b - a + 1);
}

void must_follow(char expected) {
  int c;
  while ((c = in->get()) != EOF && is_blank(c)) {
  }
  if (c != expected) {
    if (c != EOF) in->unget(c);
    message(714);
  }
}

void free_sequence(std::vector<cg_node *> &seq) {
  for (cg_node *n : seq) free_node(n);
  seq.clear();
}

void dispatch(const std::string &token);

// ---- node sequences ----

enum operand_role { ROLE_VALUE, ROLE_LABEL, ROLE_STRING, ROLE_CASES };

bool is_label_operator(int32_t op) {
  return op == OP_JUMP || op == OP_JUMP_E || op == OP_LABEL || op == OP_LABEL_E;
}

void offset_number(cg_node *n, operand_role role) {
  if (!n || n->op != OP_CONST || (role != ROLE_LABEL && role != ROLE_STRING)) return;
  long &base = role == ROLE_LABEL ? label_base : string_base;
  long &high = role == ROLE_LABEL ? label_high : string_high;
  n->value = static_cast<int32_t>(n->value + base);
  if (n->value > high) high = n->value;
}

// The roles of a node's operands, as the reader gives them (see read_sequence_from).
void operand_roles(int32_t op, operand_role role, operand_role &left, operand_role &right) {
  left = right = ROLE_VALUE;
  if (op == OP_JUMP_IF) right = ROLE_LABEL;
  if (is_label_operator(op)) left = ROLE_LABEL;
  if (op == OP_STRING) left = ROLE_STRING;
  if (op == OP_SWITCH) right = ROLE_CASES;
  if (role == ROLE_CASES && op == OP_COMMA) right = ROLE_CASES;
}

// Moves every label number of the prefix sequence from pos on by shift (a number that
// ends a case list is the default label); returns the position after the tree.
size_t move_labels(node_seq &seq, size_t pos, operand_role role, long shift, long &high) {
  if (pos >= seq.size()) return pos;
  seq_node &n = seq[pos];
  if (n.op == OP_CONST && (role == ROLE_LABEL || role == ROLE_CASES)) {
    n.value = static_cast<int32_t>(n.value + shift);
    if (n.value > high) high = n.value;
    return pos + 1;
  }
  pos++;
  uint32_t k = arity(n.op);
  if (k == 0 || k == D_RECORD) return pos;
  operand_role left, right;
  operand_roles(n.op, role, left, right);
  pos = move_labels(seq, pos, left, shift, high);
  if (k == D_BINARY) pos = move_labels(seq, pos, right, shift, high);
  return pos;
}

// Trees are read at most as tall as the parser makes them, so that no walk over them can
// run out of stack; a taller one is message 1576 and its record is skipped.
constexpr int MAX_TREE_HEIGHT = 2000;
bool sequence_too_deep = false;

// Skips the rest of a record whose tree was too tall, up to its closing bracket, which is
// left to be read.
void skip_to_record_end() {
  std::string token;
  while (next_token(token))
    if (token == "]") {
      in->unget(']');
      break;
    }
}

// Reads the expression that begins with token into seq, in prefix order; false when the
// input ended inside it or the tree is too tall (sequence_too_deep). Records inside a
// sequence are read as records.
// The depth of the sequences around a record read inside a sequence: a record's own
// sequences (a variable's count, a member's) go on from there, so that records nested in
// records cannot start the count anew each time. A record counts as several levels, as it
// takes that many calls.
int enclosing_depth = 0;
constexpr int RECORD_LEVELS = 8;

bool read_sequence_from(std::string token, std::vector<cg_node *> &seq, operand_role role, int depth = 0) {
  if (depth + enclosing_depth >= MAX_TREE_HEIGHT) {
    if (!sequence_too_deep) message(1576, MAX_TREE_HEIGHT);
    sequence_too_deep = true;
    return false;
  }
  for (;;) {
    int32_t op = find_operator(token.c_str());
    if (op == OP_REC_C || op == OP_REC_S || op == OP_REC_U || op == OP_REC_V || op == OP_ASM) {
      enclosing_depth += depth + RECORD_LEVELS;
      dispatch(token);
      enclosing_depth -= depth + RECORD_LEVELS;
      if (!next_token(token)) return false;
      continue;
    }
    break;
  }
  cg_node *n = node_from_token(token);
  if (!n) return true;  // reported; the tokens of its operands are read as their own nodes
  if (arity(n->op) == D_RECORD) {
    message(1121, token);
    free_node(n);
    return true;
  }
  if (n->op == OP_ID && cur_function && cur_function->level_mask) cur_level_mask = cur_function->level_mask;
  if (!pending_comment.empty()) {
    n->comment = pending_comment;
    pending_comment.clear();
  }
  if (n->op == OP_SWITCH) {
    n->label = switch_strategy;
    switch_strategy = 0;
  }
  n->file = cur_file;
  n->line = cur_line;
  offset_number(n, role);
  seq.push_back(n);
  uint32_t k = arity(n->op);
  if (k == 0) return true;
  operand_role left, right;
  operand_roles(n->op, role, left, right);
  std::string next;
  if (!next_token(next)) return false;
  if (!read_sequence_from(next, seq, left, depth + 1)) return false;
  if (k == D_BINARY) {
    if (!next_token(next)) return false;
    // The default label ends the case list of a switch.
    if (right == ROLE_CASES && (isdigit(static_cast<unsigned char>(next[0])) || next[0] == '-'))
      right = ROLE_LABEL;
    if (!read_sequence_from(next, seq, right, depth + 1)) return false;
  }
  return true;
}

// A too tall tree leaves the record empty, its rest skipped.
bool read_sequence(std::vector<cg_node *> &seq) {
  std::string token;
  if (!next_token(token)) return false;
  bool whole = read_sequence_from(token, seq, ROLE_VALUE);
  if (!sequence_too_deep) return whole;
  sequence_too_deep = false;
  free_sequence(seq);
  skip_to_record_end();
  return true;
}

// The tree of a sequence, folded; the sequence's nodes are released.
cg_node *sequence_tree(std::vector<cg_node *> &seq) {
  cg_node *t = seq.empty() ? nullptr : read_node_seq(seq);
  free_sequence(seq);
  return t ? fold_tree(t) : nullptr;
}

// The place of an lvalue reached through a constant pointer, members' offsets added.
bool constant_place(const cg_node *n, int64_t *value) {
  if (!n) return false;
  if (n->op == OP_DEREF && n->left) {
    const cg_node *pointer = n->left;
    if (pointer->op == OP_CONV && is_pointer_type(pointer->type)) pointer = pointer->left;
    if (!is_int_const(pointer)) return false;
    *value = pointer->value;
    return true;
  }
  if (n->op != OP_MEMBER || !n->sym || n->sym->bitfield || !constant_place(n->left, value)) return false;
  *value += n->sym->offset;
  return true;
}

// In a dimension or a count, sizeof and a conditional with a constant condition are
// constants as well: the size of what is declared so far, the arm that is chosen. So is
// the address of a member reached through a constant pointer (offsetof).
cg_node *fold_constant_part(void *, cg_node *n, bool, bool, bool) {
  if (int64_t place; n->op == OP_ADDR && constant_place(n->left, &place)) {
    cg_node *address = typed_const(place, n->type);
    free_tree(n);
    return address;
  }
  if (n->op == OP_SIZEOF && n->left && (n->left->op == OP_TYPE || n->left->type)) {
    cg_node *size = typed_const(node_size(n->left), n->type);
    free_tree(n);
    return size;
  }
  if (n->op == OP_COND && is_int_const(n->left) && n->right && n->right->op == OP_COLON) {
    cg_node *&arm = n->left->value ? n->right->left : n->right->right;
    cg_node *chosen = arm;
    arm = nullptr;
    chosen->partner = nullptr;
    free_tree(n);
    return fold_tree(chosen);
  }
  return fold_tree(n);
}

bool holds_constant_part(const cg_node *n) {
  if (!n) return false;
  if (n->op == OP_SIZEOF || n->op == OP_COND || n->op == OP_ADDR) return true;
  for (const cg_node *a : n->args)
    if (holds_constant_part(a)) return true;
  uint32_t k = arity(n->op);
  return (k && holds_constant_part(n->left)) || (k == D_BINARY && holds_constant_part(n->right));
}

cg_node *fold_constant_parts(cg_node *t) {
  return holds_constant_part(t) ? walk_tree(WALK_POST, nullptr, t, fold_constant_part, false, false, true) : t;
}

// A constant expression: its value, or false (after message 721 when it was read).
bool constant_of(cg_node *t, int32_t *value, cg_type **type) {
  t = fold_constant_parts(t);
  while (t && t->op == OP_CONV && t->left && t->left->op == OP_CONST) {
    cg_node *folded = fold_conversion(t);
    if (folded == t) break;  // a conversion that does not fold is not a constant
    t = folded;
  }
  if (!t || t->op != OP_CONST) {
    free_tree(t);
    return false;
  }
  *value = t->value;
  if (type) *type = t->type;
  free_tree(t);
  return true;
}

bool read_constant(const std::string &first, int32_t *value, cg_type **type = nullptr) {
  std::vector<cg_node *> seq;
  if (!read_sequence_from(first, seq, ROLE_VALUE)) {
    free_sequence(seq);
    return false;
  }
  return constant_of(sequence_tree(seq), value, type);
}

bool read_constant(int32_t *value, cg_type **type = nullptr) {
  std::string token;
  if (!next_token(token)) return false;
  return read_constant(token, value, type);
}

// ---- declarations ----

struct class_token {
  char letter = 0;
  int32_t position = 0;
  bool prototype = false, variadic = false, absolute = false;
  int32_t params = 0;
  uint32_t address = 0;
  uint32_t declared_count = 0;  // the dimension of an array that another file defines
  std::string overlay;
  uint32_t overlay_offset = 0;
  std::vector<std::string> param_types;
};

uint32_t read_digits(const char *&p) {
  uint32_t v = 0;
  while (isdigit(static_cast<unsigned char>(*p))) v = v * 10 + static_cast<uint32_t>(*p++ - '0');
  return v;
}

class_token parse_class_token(const std::string &token, bool function) {
  class_token c;
  const char *p = token.c_str();
  c.letter = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
  if (*p) p++;
  if (c.letter == 'p' || c.letter == 'r') c.position = static_cast<int32_t>(read_digits(p));
  if (function) {
    if (*p == 'f') c.prototype = true, p++;
    c.params = static_cast<int32_t>(read_digits(p));
    if (*p == 'v') c.variadic = true, p++;
  }
  if (*p == '#') {
    p++;
    c.declared_count = read_digits(p);
  }
  if (*p == '@') {
    p++;
    if (isdigit(static_cast<unsigned char>(*p))) {
      c.absolute = true;
      c.address = read_digits(p);
    } else {
      while (*p && *p != '+' && *p != '`') c.overlay += *p++;
      if (*p == '+') p++;
      c.overlay_offset = read_digits(p);
    }
  }
  while (*p == '`') {
    const char *end = strchr(p + 1, '`');
    std::string one = end ? std::string(p + 1, end) : std::string(p + 1);
    c.param_types.push_back(one);
    p = end ? end : p + strlen(p);
  }
  return c;
}

// A declaration's array of unknown size with the dimension that the declaration gave.
cg_type *with_declared_count(cg_type *t, uint32_t count) {
  cg_type *a = strip_qualifiers(t);
  if (!a || a->kind != TK_ARRAY || a->count) return t;
  return array_of(qualify_type(a->target, type_qualifiers(t)), count);
}

// A variable or function record as a fresh symbol; false (message given) when the record
// is cut short.
bool parse_var_record(var_decl &d) {
  std::string name, type_text, token;
  if (!next_token(name) || !next_token(type_text)) return message(714), false;
  cg_symbol *s = cg_new_symbol();
  s->name = s->key_name = name;
  s->cls = CL_OBJECT;
  s->type = type_text[0] == '`' || type_text[0] == '\'' ? parse_type_string(type_text.c_str() + 1) : nullptr;
  if (!s->type) {
    if (type_text[0] != '`' && type_text[0] != '\'') message(714);
    s->type = type_void;
  }
  int32_t count = 1;
  cg_type *count_type = nullptr;
  if (!next_token(token)) return message(714), false;
  if (!read_constant(token, &count, &count_type)) message(721), count = 1;
  bool marker = count_type && (strip_qualifiers(count_type) == type_offset || strip_qualifiers(count_type) == type_size_t);
  if (count > 1 || marker) s->type = array_of(s->type, static_cast<uint32_t>(count > 0 ? count : 0));
  // a dimension expression of 1, where a plain object has the bare count 1
  s->one_element = count == 1 && token != "1";
  bool function = is_function_type(s->type) && !is_pointer_type(s->type);
  if (count == 0) s->flags |= SF_UNDEFINED;
  if (!next_token(token)) return message(714), false;
  class_token c = parse_class_token(token, function);
  if (count == 0 && c.declared_count) s->type = with_declared_count(s->type, c.declared_count);
  int32_t depth = cur_depth;
  switch (c.letter) {
    case 'a': s->storage = SK_AUTO, s->owner = cur_function; break;
    case 'e': s->storage = SK_EXTERN, depth = 0; break;
    case 'p': s->storage = SK_PARAM, s->flags |= SF_PARAM, s->owner = cur_function; break;
    case 'r': s->storage = SK_PARAM, s->flags |= SF_PARAM | SF_REG_PARAM, s->owner = cur_function; break;
    case 's': s->storage = SK_STATIC; break;
    case 't':
      s->storage = SK_NONE, s->cls = CL_TYPENAME;
      // The parser names a type it made up (F<n>) once for the whole file and writes its
      // record where the type is first needed, maybe inside a function that a later
      // function's types name it after: it outlives the block.
      if (name[0] != '_') depth = 0;
      break;
    default: message(267); s->storage = SK_EXTERN, depth = 0; break;
  }
  // a parameter is passed in bytes: there is no bit to pass
  if (s->storage == SK_PARAM && type_arith(s->type) == AC_BIT) message(698);
  s->depth = depth;
  s->param_pos = static_cast<int32_t>(c.position);
  if (c.prototype) s->flags |= SF_PROTOTYPE;
  if (c.variadic) s->flags |= SF_VARIADIC;
  if (c.absolute) {
    s->flags |= SF_ABSOLUTE, s->address = c.address;
    // only a function's code address is read: an absolute variable needs no function part
    if (function) s->make_fn().code_address = c.address;
  }
  if (!c.overlay.empty()) {
    s->address = c.overlay_offset;
    s->make_rare().alias = cg_lookup_symbol(c.overlay);
  }
  cg_type *f = function ? function_type_of(s->type) : nullptr;
  if (f && f->params.empty())
    for (const std::string &p : c.param_types)
      if (cg_type *t = parse_type_string(p.c_str())) f->params.push_back(t);
  if (s->owner && (s->owner->flags2 & S2_REENTRANT)) s->flags2 |= S2_REENTRANT;
  s->reg_size = small_symbol_size(s);
  if (s->cls == CL_TYPENAME) {
    must_follow(']');
    d.s = s;
    return true;
  }
  if (s->storage == SK_EXTERN && !function && hash_lookup(extern_name_list, s->name.c_str())) s->flags2 |= S2_EXTERNAL_REF;
  if (type_qualifiers(s->type) & Q_VOLATILE) s->flags2 |= S2_EXTERNAL_REF;
  if (s->storage != SK_PARAM && s->storage != SK_AUTO) s->label = new_label_number();
  std::string last;
  if (!next_token(last)) return message(714), false;
  if (last != "]") {
    if (s->storage == SK_STATIC) s->c_name = last;
    else message(722, last);
    must_follow(']');
  }
  d.s = s;
  d.depth = depth;
  d.function = function;
  d.defining = count != 0;
  if (d.defining && reading_module) s->flags |= SF_LIBRARY;
  return true;
}

// A member whose type names a type that the parser made up (F<n>) before that type's
// record: a structure that holds a pointer to a function returning the structure itself
// is written first, from inside the function type's record. The member takes its type
// again when the record comes, and the structure is laid out anew.
struct waiting_member {
  cg_type *owner;
  cg_symbol *member;
  std::string text;
  int32_t count;
};
std::vector<waiting_member> waiting_members;

// The made-up type names in a type string that no record has declared yet.
std::vector<std::string> undeclared_type_names(const std::string &text) {
  std::vector<std::string> names;
  for (size_t i = 0; i < text.size(); i++) {
    if (text[i] != 'F' || (i > 0 && isalnum(static_cast<unsigned char>(text[i - 1])))) continue;
    size_t end = i + 1;
    while (end < text.size() && isdigit(static_cast<unsigned char>(text[end]))) end++;
    if (end == i + 1) continue;
    std::string name = text.substr(i, end - i);
    const cg_symbol *s = cg_find_key(name);
    if (!s || s->cls != CL_TYPENAME) names.push_back(name);
  }
  return names;
}

// A type that waits for a made-up type's record is void until then, without a message.
cg_type *member_type(const std::string &text, int32_t count, bool waits) {
  cg_type *t = text[0] == '`' || text[0] == '\'' ? parse_type_string(text.c_str() + 1) : nullptr;
  if (!t) {
    t = type_void;
    if (!waits) message(714);
  }
  return count > 1 ? array_of(t, static_cast<uint32_t>(count)) : t;
}

// Once every made-up type that a member names has its record.
void retype_waiting_members() {
  std::vector<cg_type *> changed;
  for (auto w = waiting_members.begin(); w != waiting_members.end();) {
    if (!undeclared_type_names(w->text).empty()) {
      ++w;
      continue;
    }
    w->member->type = member_type(w->text, w->count, false);
    if (!std::count(changed.begin(), changed.end(), w->owner)) changed.push_back(w->owner);
    w = waiting_members.erase(w);
  }
  for (cg_type *t : changed) layout_struct(t);
}

void var_record() {
  var_decl d;
  if (!parse_var_record(d)) return;
  if (d.s->cls == CL_TYPENAME) {
    cg_symbol *s = enter_type_name(d.s);
    if (!waiting_members.empty()) retype_waiting_members();
    if (!s->file) s->file = cur_file, s->line = cur_line;
    write_sdb_typedef(s);
    return;
  }
  cg_symbol *s = enter_declaration(d, function_context{next_level_mask, text_psect});
  // "extern int g;" in a block names the global g there even where a local g is in scope
  if (s->storage == SK_EXTERN && s->depth == 0 && cur_depth > 0) cg_forward_in_block(s, cur_depth);
}

// ---- struct, union and enum records ----

void struct_record(bool is_union) {
  std::string tag_key, token;
  if (!next_token(tag_key)) return message(714), void();
  // A tag read again is that tag, not the earlier one it may be an alias of.
  cg_symbol *tag = cg_find_key(tag_key);
  if (!tag || tag->cls != CL_STRUCT || !tag->rare().alias || tag->depth != cur_depth)
    tag = cg_lookup_at_depth(tag_key, CL_STRUCT, cur_depth);
  tag->name = struct_tag_name(tag);
  cg_type *t = tag->type && tag->type->kind == TK_STRUCT ? tag->type : new_type(TK_STRUCT);
  t->name = tag->name;
  t->tag = tag;
  t->members.clear();
  if (is_union) t->flags |= TF_UNION;
  tag->type = t;
  bool holds_pointers = false;
  for (int index = 0;; index++) {
    if (!next_token(token)) return message(714), void();
    if (token == "]") break;
    cg_symbol *m = cg_new_symbol();
    m->cls = CL_OBJECT;
    m->owner = tag;
    if (token[0] == ':') {
      m->bitfield = true;
      m->make_rare().bit_width = atoi(token.c_str() + 1);
      if (!next_token(token)) return message(714), void();
    }
    std::string type_text = token;
    int32_t count = 1;
    if (!next_token(token)) return message(714), void();
    if (!read_constant(token, &count)) message(721), count = 1;
    bool waits = !undeclared_type_names(type_text).empty();
    m->type = member_type(type_text, count, waits);
    if (waits) waiting_members.push_back({t, m, type_text, count});
    m->one_element = count == 1 && token != "1";
    m->name = m->key_name = member_name(tag->name, index);
    t->members.push_back(m);
    cg_type *base = m->type;
    while (base && (base->kind == TK_ARRAY || base->kind == TK_QUALIFIED)) base = base->target;
    if (is_pointer_type(base) || (base && base->kind == TK_STRUCT && std::count(pointer_structs.begin(), pointer_structs.end(), base->tag)))
      holds_pointers = true;
  }
  layout_struct(t);
  if (holds_pointers && !std::count(pointer_structs.begin(), pointer_structs.end(), tag)) pointer_structs.push_back(tag);
}

void enum_record() {
  std::string tag_key, token;
  if (!next_token(tag_key)) return message(714), void();
  cg_symbol *tag = cg_lookup_at_depth(tag_key, CL_ENUM, cur_depth);
  cg_type *t = new_type(TK_ENUM);
  t->name = tag->name;
  t->tag = tag;
  tag->type = t;
  for (int index = 0;; index++) {
    if (!next_token(token)) return message(714), void();
    if (token == "..") break;
    int32_t value = 0;
    if (!read_constant(token, &value)) message(721);
    cg_symbol *c = cg_new_symbol();
    c->cls = CL_OBJECT;
    c->owner = tag;
    c->make_rare().value = value;
    c->name = c->key_name = member_name(tag->name, index);
    t->members.push_back(c);
  }
  finish_enum_type(t);
  for (cg_symbol *c : t->members) c->type = t;
  must_follow(']');
}

void name_record() {
  std::string key, tag_name, token;
  if (!next_token(key) || !next_token(tag_name)) return message(714), void();
  cg_symbol *tag = cg_find_key(key);
  std::vector<std::string> names;
  while (next_token(token) && token != "]") names.push_back(token);
  if (token != "]") message(714);
  if (!tag || !tag->type || (tag->type->kind != TK_STRUCT && tag->type->kind != TK_ENUM)) {
    message(714);
    return;
  }
  bool is_struct = tag->type->kind == TK_STRUCT;
  if (tag_name != ".") {
    tag->c_name = tag_name;
    if (is_struct) tag->name = tag->type->name = struct_tag_name(tag, tag_name);
  }
  std::vector<cg_symbol *> &members = tag->type->members;
  for (size_t i = 0; i < members.size() && i < names.size(); i++) {
    if (names[i] == ".") continue;
    members[i]->c_name = names[i];
    if (is_struct) members[i]->name = member_name(tag->name, names[i]);
  }
  if (is_struct) {
    layout_struct(tag->type);
    enter_struct_alias(tag);
  }
  // The debugger's view of the type: written once its names are known.
  if (!tag->file) tag->file = cur_file, tag->line = cur_line;
  if (is_struct) write_sdb_struct(tag);
  else write_sdb_enum(tag);
}

// ---- pragma records ----

std::vector<int32_t> number_list(const std::string &text) {
  std::vector<int32_t> numbers;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find_first_of(" ,\r\t():", i);
    if (end == std::string::npos) end = text.size();
    if (end > i) {
      int32_t n = atoi(text.substr(i, end - i).c_str());
      if (n == 0) break;
      numbers.push_back(n);
    }
    i = end + 1;
  }
  return numbers;
}

cg_symbol *pragma_symbol() {
  std::string name;
  if (!next_token(name)) return nullptr;
  return cg_lookup_symbol(name);
}

// The stack_size pragma: a name and a hexadecimal value, written as an equate.
void pragma_equate(const std::string &text) {
  size_t end = text.find_first_of(" ,\r\t()");
  if (end == std::string::npos) {
    message(735, text);
    return;
  }
  std::string name = text.substr(0, end);
  unsigned long value = strtoul(text.c_str() + end + 1, nullptr, 16);
  bool &seen = name == "USR_MODE" ? usr_mode_seen : sys_mode_seen;
  if (name == "USR_MODE" || name == "SYS_MODE") {
    if (seen) message(736, name);
    seen = true;
  }
  char line[600];
  snprintf(line, sizeof line, "\tGLOBAL __%s\n\t__%s\tEQU 0%lxh\n", name.c_str(), name.c_str(), value);
  asm_text(line);
}

void pragma_psect(const std::string &text) {
  size_t sep = text.find_first_of("=:");
  if (sep == std::string::npos || sep == 0 || sep + 1 == text.size()) {
    message(733, text);
    return;
  }
  std::string name = text.substr(0, sep), psect = text.substr(sep + 1);
  asm_text(";\tpragma psect " + name + "=" + psect + "\n");
  map_psect(cur_file ? cur_file : "", name, psect);
  if (name == "text") text_psect = psect;
}

void pragma_level(const std::string &text) {
  long long level = strtoll(text.c_str(), nullptr, 10);
  if (level > 1) message(1372, 1);
  // A level that the 16-bit mask cannot hold sets nothing.
  if (level >= 0 && level < 16) next_level_mask = static_cast<uint16_t>(next_level_mask | 1u << static_cast<int>(level));
}

void pragma_switch(const std::string &word) {
  static const char *const words[] = {"auto", "simple", "search", "direct"};
  for (int i = 0; i < 4; i++)
    if (word == words[i]) {
      switch_strategy = i;
      return;
    }
  message(737, word);
}

// The registers a function uses beyond what its code shows: a function written in
// assembly, or one whose interrupt entry must keep more.
void pragma_registers_used(cg_symbol *function, std::string list) {
  const regset *named = parse_reg_list(list.data());
  if (!named) return;
  function_part &f = function->make_fn();
  regset *all = bitset_new();
  if (f.pragma_reg_use) bitset_union(all, f.pragma_reg_use);
  bitset_union(all, named);
  f.pragma_reg_use = regset_intern(all);
  bitset_free(all);
  if (f.reg_use) bitset_union(f.reg_use, named);
}

// The registers left to the variables of the function being read (or, before a body,
// of the next one); "," names none.
void pragma_variable_registers(std::string list) {
  regset *set = bitset_new();
  if (const regset *named = parse_reg_list(list.data())) bitset_union(set, named);
  bitset_intersect(set, regset_of_reg(REG_ALLREG));
  const regset *interned = regset_intern(set);
  bitset_free(set);
  if (cur_function && body_open) cur_function->make_fn().variable_regs = interned;
  else next_variable_regs = interned;
}

int32_t pragma_value() {
  int32_t v = 0;
  return read_constant(&v) ? v : 0;
}

void pragma_record() {
  std::string token;
  while (next_token(token) && token != "]") {
    char letter = token[0];
    std::string word;
    switch (letter) {
      case 'a': {
        cg_symbol *s = pragma_symbol();
        int32_t a = pragma_value(), b = pragma_value();
        if (s && a > 0 && static_cast<uint32_t>(a) > s->fn().call_size[0]) s->make_fn().call_size[0] = static_cast<uint32_t>(a);
        if (s && b > 0 && static_cast<uint32_t>(b) > s->fn().call_size[1]) s->make_fn().call_size[1] = static_cast<uint32_t>(b);
        break;
      }
      case 'b': return pragma_equate(text_to_bracket());
      case 'c': {
        cg_symbol *s = pragma_symbol();
        if (s && next_token(word)) s->c_name = word;
        break;
      }
      case 'e': case 'g': case 'n': case 'y': {
        static const char letters[] = "yneg";
        static const int ops[] = {WC_AS_IS, WC_HIDE, WC_AS_WARNING, WC_AS_ERROR};
        int op = ops[strchr(letters, letter) - letters];
        for (int32_t n : number_list(text_to_bracket())) warning_control(n, op);
        return;
      }
      case 'f': {
        cg_symbol *s = pragma_symbol();
        int32_t v = pragma_value();
        if (s) s->make_fn().printf_mask |= static_cast<uint32_t>(v);
        break;
      }
      case 'i':
        if (cg_symbol *s = pragma_symbol()) {
          s->flags2 |= S2_INLINE;
          if (s->fn().reg_use) bitset_clear(s->fn().reg_use);
        }
        break;
      case 'k': case 'o': break;
      case 'l':
        if (next_token(word)) pragma_level(word);
        break;
      case 'm': main_exit = true; break;
      case 'p': next_token(word); break;
      case 'r': {
        next_token(word);
        long long v = strtoll(word.c_str(), nullptr, 10);
        if (v > 255) message(738, return_offset);
        return_offset = static_cast<int32_t>(v & 0xFF);
        break;
      }
      case 's':
        if (next_token(word)) pragma_psect(word);
        break;
      case 'u': {
        cg_symbol *s = pragma_symbol();
        if (!next_token(word) || word == "]") return;
        if (s) pragma_registers_used(s, word);
        break;
      }
      case 'v':
        if (!next_token(word) || word == "]") return;
        pragma_variable_registers(word);
        break;
      case 'w':
        if (next_token(word)) pragma_switch(word);
        break;
      default: message(715, std::string(1, letter)); break;
    }
  }
  if (token != "]") message(714);
}

// ---- string records ----

void string_record() {
  std::string token;
  int32_t number = 0;
  if (!next_token(token)) return message(714), void();
  cg_node *n = node_from_token(token);
  if (!n || n->op != OP_CONST) {
    free_tree(n);
    message(714);
    text_to_bracket();
    return;
  }
  number = static_cast<int32_t>(n->value + string_base);
  uint32_t quals = type_qualifiers(n->type);
  free_node(n);
  if (number > string_high) string_high = number;
  string_literal *row = new string_literal;
  row->number = number;
  for (;;) {
    if (!next_token(token)) {
      message(714);
      break;
    }
    if (token == "]") break;
    row->bytes.push_back(static_cast<uint8_t>(strtoul(token.c_str(), nullptr, 10)));
  }
  row->sym = string_symbol(number);
  row->sym->type = array_of(qualify_type(type_char, Q_CONST | quals), static_cast<uint32_t>(row->bytes.size()));
  add_string_literal(row);
}


// ---- initialisers ----

bool is_zero_value(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && ((n->op == OP_CONST && n->value == 0) || (n->op == OP_FCONST && n->fvalue == 0));
}

bool is_bracket(const cg_node *n, int32_t op) { return n && n->op == op; }

// Bytes that a walk of the values over type t covers, from values[pos] on.
int64_t initialised_bytes(cg_type *t, const std::vector<cg_node *> &values, size_t &pos, int depth) {
  if (pos >= values.size() || depth > 64) return 0;
  cg_type *s = strip_qualifiers(t);
  bool aggregate = s && (s->kind == TK_ARRAY || s->kind == TK_STRUCT);
  if (!aggregate || !is_bracket(values[pos], OP_LABEL)) {
    pos++;
    return type_size(t);
  }
  if (one_element_bracket(s, values, pos)) {
    pos++;
    int64_t bytes = initialised_bytes(t, values, pos, depth + 1);
    if (pos < values.size() && is_bracket(values[pos], OP_EMPTY)) pos++;
    return bytes;
  }
  pos++;  // ":U .."
  int64_t bytes = 0;
  size_t member = 0;
  while (pos < values.size() && !is_bracket(values[pos], OP_EMPTY)) {
    cg_type *element = s->kind == TK_ARRAY ? s->target
                       : member < s->members.size() ? s->members[member]->type : nullptr;
    int64_t got = initialised_bytes(element, values, pos, depth + 1);
    const cg_symbol *m = s->kind == TK_STRUCT && member < s->members.size() ? s->members[member] : nullptr;
    // A bit-field's value fills only the bytes its bits reach, not its whole type.
    if (m && m->bitfield) got = (m->rare().bit_offset + m->rare().bit_width + 7) / 8;
    if (s->kind == TK_ARRAY) bytes += type_size(element);
    else if (m) bytes = std::max<int64_t>(bytes, m->offset + got);
    else bytes += got;
    member++;
  }
  if (pos < values.size()) pos++;  // ".."
  return bytes;
}

// The value trees of an initialiser record, up to its closing bracket.
std::vector<cg_node *> read_init_values() {
  bool saved_directives = line_directives;
  line_directives = false;
  std::vector<cg_node *> values;
  std::string token;
  while (next_token(token) && token != "]") {
    if (token == "[;") {
      dispatch(token);
      continue;
    }
    std::vector<cg_node *> seq;
    bool whole = read_sequence_from(token, seq, ROLE_VALUE);
    if (sequence_too_deep) {
      sequence_too_deep = false;
      free_sequence(seq);
      skip_to_record_end();
      must_follow(']');
      token = "]";
      break;
    }
    if (cg_node *t = fold_constant_parts(sequence_tree(seq))) values.push_back(t);
    if (!whole) break;
  }
  line_directives = saved_directives;
  if (token != "]") message(714);
  return values;
}

// An address among the initial values (of an object, a string, a function) makes the
// object point there: the pointer solver then knows the targets of the pointers held in
// it, wherever they stand (a structure's members and an array's elements share the
// object's record, as the reads through them do).
void record_initial_addresses(cg_symbol *s, const std::vector<cg_node *> &values) {
  for (const cg_node *v : values) {
    if (v->op == OP_LABEL || v->op == OP_EMPTY) continue;
    const cg_node *c = v;
    while (c->op == OP_CONV && c->left && !c->ptr) c = c->left;
    if (c->op == OP_ID && c->sym && is_function_type(c->sym->type))
      record_ptr_assign(symbol_ptr_info(s), 1, symbol_ptr_info(c->sym), 0);
    else if (c->ptr && c->level == 0)
      record_ptr_assign(symbol_ptr_info(s), 1, c->ptr, 0);
  }
}

// The initialiser of s: its size checked against the type (completing an array of unknown
// size), then kept unless every value is zero and s may be cleared instead.
void take_initializer(cg_symbol *s, std::vector<cg_node *> &values) {
  if (type_qualifiers(s->type) & Q_PERSISTENT) message(1081, s->name);
  if (type_arith(s->type) == AC_BIT) message(732);
  size_t pos = 0;
  int64_t bytes = initialised_bytes(s->type, values, pos, 0);
  cg_type *st = strip_qualifiers(s->type);
  if (st && st->kind == TK_ARRAY && st->count == 0) {
    int64_t element = type_size(st->target);
    if (element == 0) message(1082);
    else st->count = static_cast<uint32_t>((bytes + element - 1) / element);
  } else if (bytes > type_size(s->type)) {
    message(240);
  }
  bool all_zero = true;
  for (const cg_node *v : values)
    if (v->op != OP_LABEL && v->op != OP_EMPTY && !is_zero_value(v)) all_zero = false;
  if (all_zero && !(type_qualifiers(s->type) & Q_CONST)) {
    if (s->storage == SK_STATIC && s->depth > 1) set_zero_initializer(s, values);
    else
      for (cg_node *v : values) free_tree(v);
    return;
  }
  record_initial_addresses(s, values);
  set_initializer(s, values);
}

// A global object that two modules initialise: both places are named, as the value of
// one of them would be lost.
void check_second_initializer(const cg_symbol *s) {
  static std::set<const cg_symbol *> initialised;
  if (s->storage != SK_EXTERN || initialised.insert(s).second) return;
  message(1665, symbol_c_name(s).c_str(), s->file ? s->file : "", s->line);
}

void init_record() {
  std::string name;
  if (!next_token(name)) return message(714), void();
  cg_symbol *s = cg_lookup_symbol(name);
  check_second_initializer(s);
  s->flags &= ~SF_UNDEFINED;
  s->file = cur_file;
  s->line = cur_line;
  std::vector<cg_node *> values = read_init_values();
  take_initializer(s, values);
}

// ---- blocks and functions ----

void open_block() {
  cur_depth++;
  open_blocks.push_back(cur_line);
  enter_scope();
}

void end_function() {
  if (cur_function) {
    function_list.push_back(cur_function);
    if (cur_function->fn().func) {
      cur_function->fn().func->end_line = cur_line;
      // The statements are kept to the end of the run: without the room they grew into.
      cur_function->fn().func->sequences.shrink_to_fit();
    }
  }
  switch_strategy = 0;
  body_open = false;
  next_level_mask = 1;
  next_variable_regs = nullptr;
  cur_level_mask = 1;
  cur_function = nullptr;
}

void close_block() {
  if (open_blocks.empty()) {
    message(714);
    return;
  }
  open_blocks.pop_back();
  leave_scope();
  cur_depth--;
  cut_symbols_deeper(cur_depth);
  if (cur_depth == 1 && (cur_function || body_open)) end_function();
}

void expr_record() {
  std::vector<cg_node *> seq;
  bool whole = read_sequence(seq);
  if (!cur_function) {
    message(714);
    free_sequence(seq);
  } else {
    if (!body_open) {
      body_open = true;
      new_func(cur_function);
      if (next_variable_regs) cur_function->make_fn().variable_regs = next_variable_regs;
    }
    // The token nodes go back to the pool: the next record's tokens take them again.
    if (!seq.empty()) cur_function->fn().func->sequences.push_back(stored_sequence(seq));
    free_sequence(seq);
  }
  if (whole) must_follow(']');
  else message(714);
}

void asm_record() {
  std::string line = rest_of_line();
  if (!line.empty() && line[0] == ' ') line.erase(0, 1);
  size_t end = line.rfind(";#");
  if (end != std::string::npos) {
    line.erase(end);
    if (!line.empty() && line.back() == ' ') line.pop_back();
  }
  cg_node *n = read_expr_line(line);
  if (!n) return;
  n->file = cur_file;
  n->line = cur_line;
  if (body_open && cur_function) {
    cur_function->fn().func->sequences.push_back(stored_sequence({n}));
    free_node(n);
    return;
  }
  asm_text(n->text + "\n");
  free_node(n);
}

void dispatch(const std::string &token) {
  gathering_record = true;
  switch (find_operator(token.c_str())) {
    case OP_ASM: asm_record(); break;
    case OP_REC_A: string_record(); break;
    case OP_REC_C: enum_record(); break;
    case OP_REC_E: expr_record(); break;
    case OP_REC_F: must_follow(']'); break;
    case OP_REC_I: init_record(); break;
    case OP_REC_N: name_record(); break;
    case OP_REC_P: pragma_record(); break;
    case OP_REC_S: struct_record(false); break;
    case OP_REC_U: struct_record(true); break;
    case OP_REC_V: var_record(); break;
    case OP_REC_OPEN: open_block(); break;
    case OP_REC_CLOSE: close_block(); break;
    default: message(714); break;
  }
  gathering_record = false;
}

void check_version() {
  std::string line;
  int c;
  while ((c = in->get()) != EOF && c != '\n')
    if (line.size() < 79) line += static_cast<char>(c);
  int major = 0, minor = 0;
  if (sscanf(line.c_str(), "Version %d.%d", &major, &minor) != 2 || major != 3 || minor < 2) message(718, 3, 2);
}

// Reads one input inside a block of its own; label and string numbers of the next input
// start above the highest ones seen here.
void read_one(ic_stream &stream) {
  size_t first_string = string_literals().size();
  open_block();
  int32_t depth = cur_depth;
  read_input_file(stream);
  if (cur_function || body_open) end_function();
  while (cur_depth > depth) {
    open_blocks.pop_back();
    leave_scope();
    cur_depth--;
  }
  close_block();
  join_string_runs(first_string);
  if (label_high > label_base) label_base = label_high;
  if (string_high > string_base) string_base = string_high;
}

bool is_library_path(const std::string &name) {
  return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".lpp") == 0;
}

}  // namespace

void register_reader_position() { set_message_hook(position_hook); }

void reader_position_at(const std::string &name) {
  input_name = name;
  cur_file = intern_file_name("");
  cur_line = 0;
}

void read_input_file(ic_stream &stream) {
  ic_stream *outer = in;
  std::string outer_name = input_name;
  in = &stream;
  input_name = stream.name;
  if (stream.file) check_version();
  cur_file = intern_file_name("");
  cur_line = 0;
  body_open = false;
  next_level_mask = 1;
  next_variable_regs = nullptr;
  std::string token;
  while (next_token(token)) dispatch(token);
  in = outer;
  input_name = outer_name;
}

void read_pulled_module(ic_stream &stream) {
  bool outer = reading_module;
  reading_module = true;
  read_one(stream);
  reading_module = outer;
}

void read_inputs(const std::vector<std::string> &names) {
  register_reader_position();
  make_name_lists();
  std::vector<std::string> libraries;
  bool any = false;
  for (const std::string &name : names) {
    if (is_library_path(name)) {
      libraries.push_back(name);
      continue;
    }
    any = true;
    reader_position_at(name);
    FILE *f = open_input_file(name, "intermediate", "r", 140);
    if (!f) continue;
    ic_stream stream;
    stream.file = f;
    stream.name = name;
    cur_input = ++files_read;
    read_one(stream);
    fclose(f);
  }
  if (names.empty() && !any) {
    ic_stream stream;
    stream.file = stdin;
    stream.name = "";
    cur_input = ++files_read;
    read_one(stream);
  }
  if (!libraries.empty()) pull_modules(libraries);
  share_string_tails();
  keep_initial_values_in_program_memory();
  end_of_input();
}

bool sequences_with_new_labels(const sequence_list &from, sequence_list &to) {
  // Above every label read so far, those of earlier copies included; the numbers the
  // code generator makes itself lie in bands far above (LABEL_BAND).
  long shift = label_high, high = label_high;
  to = sequence_list();
  for (const node_seq &read : from) {
    node_seq seq = read;
    move_labels(seq, 0, ROLE_VALUE, shift, high);
    to.push_back(seq);
  }
  to.shrink_to_fit();
  if (high >= static_cast<long>(LABEL_BAND)) return false;
  label_high = high;
  return true;
}
