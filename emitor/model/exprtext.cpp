/*
 * Builds expression trees from two inputs: prefix token text, and stored node sequences that are
 * kept packed between rounds. text_tokens splits the text into runs of non-space characters.
 * node_from_token makes one node from each run, and parse_expr_text reads operands recursively
 * according to the operator's arity. It can also copy a subtree of a context tree that an L/R/J
 * path reaches. stored_sequence turns token nodes into compact seq_node records, which share two
 * growing tables: interned file names, and rows of rarely used fields. sequence_list packs the
 * records into bytes with each field told against the node before, and seq_reader rebuilds a tree
 * in prefix order.
 */
#include "exprtext.h"

#include <cctype>
#include <cstdlib>
#include <unordered_map>

#include "alert.h"
#include "build.h"
#include "packed.h"

bool text_tokens::next_token(std::string &token) {
  while (*p && isspace(static_cast<unsigned char>(*p))) p++;
  if (!*p) return false;
  const char *start = p;
  // Runs longer than a token are read on as further tokens, never lost.
  while (*p && !isspace(static_cast<unsigned char>(*p)) && p - start < 510) p++;
  token.assign(start, p);
  return true;
}

// The digits build a 64-bit value, a leading minus negates it by unsigned wraparound, and the
// letters after the digits are ORed into qualifier bits. For example, "-5u" gives low word -5,
// high word -1 and the qualifier bit of 'u'.
static cg_node *integer_token(const std::string &token) {
  const char *p = token.c_str();
  bool negative = *p == '-';
  if (negative) p++;
  uint64_t v = 0;
  for (; isdigit(static_cast<unsigned char>(*p)); p++) v = v * 10 + static_cast<uint64_t>(*p - '0');
  if (negative) v = 0 - v;
  uint32_t bits = 0;
  for (; *p; p++) bits |= qualifier_bit(*p);
  cg_node *n = make_const(static_cast<int32_t>(static_cast<uint32_t>(v)));
  n->value_high = static_cast<int32_t>(static_cast<uint32_t>(v >> 32));
  n->type = qualify_type(type_int, bits);
  return n;
}

cg_node *node_from_token(const std::string &token) {
  if (token.empty()) return nullptr;
  unsigned char c = static_cast<unsigned char>(token[0]);
  if (isalpha(c) || c == '_') {
    cg_node *n = new_node(OP_ID);
    n->sym = cg_lookup_symbol(token);
    n->type = n->sym->type;
    return n;
  }
  if (c == '`' || c == '\'') {
    cg_type *t = parse_type_string(token.c_str() + 1);
    return t ? make_type_leaf(t) : nullptr;
  }
  // The number is the text after the dot, so ".2.5" gives 2.5. A second dot sends the token to the
  // operator table instead.
  if (c == '.' && token.size() > 1 && token[1] != '.') return make_fconst(strtod(token.c_str() + 1, nullptr));
  // A minus sign counts as a number only when a digit follows it, so a lone "-" is looked up as an
  // operator.
  if (isdigit(c) || (c == '-' && token.size() > 1 && isdigit(static_cast<unsigned char>(token[1]))))
    return integer_token(token);
  int32_t op = find_operator(token.c_str());
  if (op < 0) {
    message(730, token);
    return nullptr;
  }
  cg_node *n = new_node(op);
  // Operators marked D_CONST_LEAF or D_TRUTH start out with type_void.
  if (dope[op] & (D_CONST_LEAF | D_TRUTH)) n->type = type_void;
  return n;
}

// L and R step to the left or right child, and N ends the path. After J, the digits 0 and 1 step
// left and right until N or the end of the token. For example, "LJ01" goes left, left, right. A
// missing child makes every later step stay null.
static cg_node *path_into(cg_node *context, const std::string &token) {
  cg_node *n = context;
  for (size_t i = 0; i < token.size(); i++) {
    char c = token[i];
    if (c == 'L') {
      n = n ? n->left : nullptr;
    } else if (c == 'R') {
      n = n ? n->right : nullptr;
    } else if (c == 'N') {
      break;
    } else if (c == 'J') {
      for (i++; i < token.size() && token[i] != 'N'; i++) {
        if (token[i] == '0') n = n ? n->left : nullptr;
        else if (token[i] == '1') n = n ? n->right : nullptr;
        else {
          message(1118, token.substr(i));
          return nullptr;
        }
      }
      break;
    } else {
      message(1119, token.substr(i));
      return nullptr;
    }
  }
  return n;
}

cg_node *parse_expr_text(cg_node *context, token_source &tokens) {
  std::string token;
  if (!tokens.next_token(token)) return nullptr;
  char c = token[0];
  // When there is a context, paths take precedence over identifiers. A token such as "Rest" is
  // read as a path and fails with message 1119 at "est".
  if (context && (c == 'L' || c == 'R' || c == 'N' || c == 'J')) return copy_tree(path_into(context, token));
  cg_node *read = node_from_token(token);
  if (!read) return nullptr;
  uint32_t k = arity(read->op);
  // Record kinds are not expressions: message 1121, and the token's node is freed.
  if (k == D_RECORD) {
    message(1121, token);
    free_node(read);
    return nullptr;
  }
  if (k == 0) {
    if (read->op != OP_ID) return read;
    // An ID leaf is rebuilt through make_ident from its symbol, and the node made for the token is
    // discarded.
    cg_node *id = make_ident(read->sym);
    free_node(read);
    return id;
  }
  // The operator is kept before read is freed; make_binary builds the real node once the operands
  // exist.
  int32_t op = read->op;
  free_node(read);
  cg_node *left = parse_expr_text(context, tokens);
  if (!left) return nullptr;
  cg_node *right = nullptr;
  if (k == D_BINARY) {
    right = parse_expr_text(context, tokens);
    // If the right operand fails, the left operand that was already built is freed, so nothing
    // leaks.
    if (!right) {
      free_tree(left);
      return nullptr;
    }
  }
  return make_binary(op, left, right);
}

cg_node *parse_expr_text(cg_node *context, const char *text) {
  text_tokens tokens(text);
  return parse_expr_text(context, tokens);
}

namespace {

// The rows of the stored nodes' extras; stored sequences live to the end of the run, and
// a function's copies share the rows of its sequences.
std::vector<seq_extra> extras;

// The files that stored nodes name, numbered from 1 in the order met.
std::vector<const char *> files;
// Files are keyed by pointer, not by text, so the same name at two addresses gets two numbers. 0
// means none, which caps the table at 0xFFFF files.
std::unordered_map<const char *, uint16_t> file_numbers;
constexpr size_t FILE_NUMBERS = 0xFFFF;

// The number of an interned file name; 0 for none, and for a file met when every number
// is taken.
uint16_t file_number(const char *file) {
  if (!file) return 0;
  // The nodes of a record, and most records in a row, name the same file.
  if (!files.empty() && files.back() == file) return static_cast<uint16_t>(files.size());
  auto found = file_numbers.find(file);
  if (found != file_numbers.end()) return found->second;
  // When the table is full, 0 is returned, and stored_node then keeps the pointer in the node's
  // extras instead.
  if (files.size() == FILE_NUMBERS) return 0;
  files.push_back(file);
  return file_numbers[file] = static_cast<uint16_t>(files.size());
}

seq_node stored_node(const cg_node *n) {
  seq_node s;
  s.op = static_cast<uint16_t>(n->op);
  s.value = n->value;
  s.line = n->line;
  s.file = file_number(n->file);
  s.type = n->type;
  s.sym = n->sym;
  bool asm_line = n->op == OP_ASM && !n->text.empty();
  bool unnumbered_file = n->file && !s.file;
  // A row of extras is added only when some field outside seq_node is set. For example, the
  // constant -5 has value_high -1 and gets a row. s.extra is that row's index plus one.
  if (n->value_high || n->label || n->op == OP_FCONST || !n->comment.empty() || asm_line || unnumbered_file) {
    seq_extra e;
    e.value_high = n->value_high;
    e.label = n->label;
    e.fvalue = n->fvalue;
    if (unnumbered_file) e.file = n->file;
    e.comment = n->comment;
    if (asm_line) e.text = n->text;
    extras.push_back(std::move(e));
    s.extra = static_cast<uint32_t>(extras.size());
  }
  return s;
}

// A leaf made from its stored node, as a copy of the token's node would be.
cg_node *leaf_of(const seq_node &r) {
  cg_node *n = new_node(r.op);
  n->value = r.value;
  n->file = file_of(r);
  n->line = r.line;
  n->sym = r.sym;
  n->type = r.type;
  const seq_extra &e = extra_of(r);
  n->value_high = e.value_high;
  n->label = e.label;
  n->fvalue = e.fvalue;
  if (r.op == OP_ASM) n->text = e.text;
  return n;
}

struct seq_reader {
  const node_seq &seq;
  size_t pos = 0;
  bool bad = false;

  // Reads one record and then, recursively, its operands in prefix order. cur_file and cur_line
  // follow each record that names a file, so messages given while the tree is built point at it.
  cg_node *build() {
    if (bad || pos >= seq.size()) return nullptr;
    const seq_node &r = seq[pos++];
    if (const char *file = file_of(r)) {
      cur_file = file;
      cur_line = r.line;
    }
    uint32_t k = arity(r.op);
    if (k == D_RECORD) {
      message_printf("bad entry on node sequence");
      bad = true;
      return nullptr;
    }
    cg_node *n;
    if (k == 0) {
      n = r.op == OP_ID ? make_ident(r.sym) : leaf_of(r);
    } else {
      cg_node *left = build();
      // The right operand is read only when the left one came back.
      cg_node *right = k == D_BINARY && left ? build() : nullptr;
      if (bad) {
        free_tree(left);
        free_tree(right);
        return nullptr;
      }
      n = make_binary(r.op, left, right);
      if (!n) return nullptr;
      // A sizeof keeps its stored result type through a conversion, and a switch gets its strategy
      // back from its extras row.
      if (r.op == OP_SIZEOF && r.type && r.type != type_void) n = convert_to_type(n, r.type);
      if (r.op == OP_SWITCH) n->label = extra_of(r).label;
    }
    const node_text &comment = extra_of(r).comment;
    // The stored comment goes in front of any comment the built node already has.
    if (!comment.empty()) n->comment = comment + n->comment;
    return n;
  }
};

}  // namespace

const seq_extra &extra_of(const seq_node &n) {
  static const seq_extra none;
  // Row numbers start at 1, so 0 reads as the shared empty row.
  return n.extra ? extras[n.extra - 1] : none;
}

const char *file_of(const seq_node &n) { return n.file ? files[n.file - 1] : extra_of(n).file; }

node_seq stored_sequence(const std::vector<cg_node *> &tokens) {
  node_seq seq;
  seq.reserve(tokens.size());
  for (const cg_node *n : tokens) seq.push_back(stored_node(n));
  return seq;
}

namespace {

// The byte that starts a packed node: which fields follow the operator.
enum : uint8_t {
  SEQ_VALUE = 1,
  SEQ_NEW_LINE = 2,
  SEQ_NEW_FILE = 4,
  SEQ_NEW_TYPE = 8,
  SEQ_SYM = 16,
  SEQ_EXTRA = 32,
};

}  // namespace

void sequence_list::push_back(const node_seq &seq) {
  put_number(bytes_, seq.size());
  for (const seq_node &n : seq) {
    const uint8_t what = (n.value ? SEQ_VALUE : 0) | (n.line != last_.line ? SEQ_NEW_LINE : 0) |
                         (n.file != last_.file ? SEQ_NEW_FILE : 0) | (address_of(n.type) != last_.type ? SEQ_NEW_TYPE : 0) |
                         (n.sym ? SEQ_SYM : 0) | (n.extra ? SEQ_EXTRA : 0);
    bytes_.push_back(what);
    put_number(bytes_, n.op);
    // zigzag keeps small negative values short.
    if (what & SEQ_VALUE) put_number(bytes_, zigzag(n.value));
    if (what & SEQ_NEW_LINE) put_difference(bytes_, n.line, last_.line);
    // The file is written as its number, not as a difference.
    if (what & SEQ_NEW_FILE) put_number(bytes_, last_.file = n.file);
    if (what & SEQ_NEW_TYPE) put_difference(bytes_, address_of(n.type), last_.type);
    if (what & SEQ_SYM) put_difference(bytes_, address_of(n.sym), last_.sym);
    if (what & SEQ_EXTRA) put_difference(bytes_, n.extra, last_.extra);
  }
  count_++;
}

node_seq sequence_list::operator[](size_t i) const {
  iterator it = begin();
  // Reaching statement i decodes every statement before it.
  for (; i; i--) ++it;
  return *it;
}

sequence_list::iterator::iterator(const sequence_list &list, size_t at)
    : p_(list.bytes_.data()), at_(at), count_(list.count_) {
  // The end iterator decodes nothing; iterators compare only by position.
  if (at_ < count_) take();
}

sequence_list::iterator &sequence_list::iterator::operator++() {
  if (++at_ < count_) take();
  return *this;
}

// Fields must be read in exactly the order push_back writes them: op, value, line, file, type,
// sym, extra. Changing one side alone misreads every later byte.
void sequence_list::iterator::take() {
  seq_.resize(take_number(p_));
  for (seq_node &n : seq_) {
    const uint8_t what = *p_++;
    n.op = static_cast<uint16_t>(take_number(p_));
    // An absent value, symbol or extra is 0 or null; an absent line, file or type repeats the one
    // before.
    n.value = what & SEQ_VALUE ? static_cast<int32_t>(unzigzag(take_number(p_))) : 0;
    n.line = static_cast<int32_t>(what & SEQ_NEW_LINE ? take_difference(p_, last_.line) : last_.line);
    if (what & SEQ_NEW_FILE) last_.file = static_cast<uint16_t>(take_number(p_));
    n.file = last_.file;
    if (what & SEQ_NEW_TYPE) take_difference(p_, last_.type);
    n.type = at_address<cg_type>(last_.type);
    n.sym = what & SEQ_SYM ? at_address<cg_symbol>(take_difference(p_, last_.sym)) : nullptr;
    n.extra = what & SEQ_EXTRA ? static_cast<uint32_t>(take_difference(p_, last_.extra)) : 0;
  }
}

cg_node *read_node_seq(const node_seq &seq) {
  seq_reader reader{seq};
  cg_node *tree = reader.build();
  // A bad entry discards the part of the tree built so far.
  if (reader.bad) {
    free_tree(tree);
    return nullptr;
  }
  return tree;
}

cg_node *read_node_seq(const std::vector<cg_node *> &seq) {
  // The stored form is thrown away at once: its extra rows go with it (the tree copies
  // what it takes from them).
  size_t kept = extras.size();
  cg_node *tree = read_node_seq(stored_sequence(seq));
  // Cutting the table back to its size before the call drops exactly the rows that this temporary
  // stored form added.
  extras.resize(kept);
  return tree;
}
