/*
 * Reads .sdb symbolic-debug text files into a tree of sdb_scope nodes under one global module
 * node. read_sdb_file derives the file name, selects the machine from the "[p" header line and
 * parses the body as a module block. In that body, whitespace-separated tokens give line markers,
 * "[d", "[e", "[s"/"[u" and "[v" records, and "{ }" blocks. Type strings become type_records whose
 * first element is the innermost. The parse shares the ps state, which is saved and restored
 * around each file. Lookup honours the order of declarations, types are compared and hashed for
 * the writers' type tables, and the whole tree can be dumped to standard error.
 */
#include "sdbread.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "alert.h"
#include "model.h"
#include "symvert.h"

namespace {

// Items and parent links are plain pointers into this list. Every node stays alive until
// reset_sdb, even one that was never added to a scope.
std::vector<std::unique_ptr<sdb_scope>> all_nodes;  // the tree owns nothing; nodes live here
sdb_scope *global = nullptr;
// emplace keeps the first value when a key is defined again.
std::unordered_map<std::string, std::string> defines;
// Only files that opened are listed; write_outputs refuses to overwrite them.
std::vector<std::string> files_read;

// This table is indexed by kind number; dump_item prints a name only for kinds 0 to 14.
const char *const kind_names[] = {"null", "extern", "global", "static", "auto",   "param",  "typedef", "module",
                                  "line", "block",  "func",   "reg",    "struct", "enum",   "filename"};

sdb_scope *new_node(int kind) {
  all_nodes.push_back(std::make_unique<sdb_scope>());
  sdb_scope *n = all_nodes.back().get();
  n->kind = kind;
  return n;
}

void add_child(sdb_scope *scope, sdb_scope *item) {
  scope->items.push_back(item);
  // The hash keeps every item of a name in the order added, so back() is the latest.
  scope->hash[item->name].push_back(item);
}

sdb_scope *ensure_global() {
  if (!global) {
    // The root is a module with an empty name, made on first need.
    global = new_node(SDB_MODULE);
    global->name = "";
  }
  return global;
}

bool is_local(const sdb_scope *s) { return s->kind == SDB_AUTO || s->kind == SDB_PARAM || s->kind == SDB_REG; }
bool is_block(const sdb_scope *s) {
  return s->kind == SDB_BLOCK || s->kind == SDB_FUNC || s->kind == SDB_MODULE || s->kind == SDB_UNREAD_MODULE;
}

bool is_number(const std::string &t) {
  // The text is an optional "-" followed by at least one digit; "-" alone and an empty string are
  // not numbers.
  size_t i = t[0] == '-' ? 1 : 0;
  if (i >= t.size()) return false;
  for (; i < t.size(); i++)
    if (!isdigit(static_cast<unsigned char>(t[i]))) return false;
  return true;
}

// ---- the reader of one file ----

struct token {
  std::string text;
  int line = 0, column = 0;
  // True when only spaces, tabs or carriage returns stand between the token and the newline or the
  // end of the text.
  bool ends_line = false;
  size_t end = 0;  // offset just after the token
};

// Splits the text into whitespace-separated words and keeps one word of push-back, used where a
// token has to be read again by another rule.
class sdb_reader {
 public:
  sdb_reader(std::string text, std::string file) : text_(std::move(text)), file_(std::move(file)) {}

  bool next(token &t);
  std::string rest_of_line(const token &t);
  void push_back(const token &t) { pushed_ = t, have_pushed_ = true; }

  std::string text_;
  std::string file_;
  size_t at_ = 0;
  int line_ = 1, column_ = 1;
  token pushed_;
  bool have_pushed_ = false;
};

bool sdb_reader::next(token &t) {
  if (have_pushed_) {
    have_pushed_ = false;
    t = pushed_;
    return true;
  }
  while (at_ < text_.size() && isspace(static_cast<unsigned char>(text_[at_]))) {
    // A newline sets the column to 0 and the increment below makes it 1, so columns are 1-based.
    if (text_[at_] == '\n') line_++, column_ = 0;
    at_++, column_++;
  }
  if (at_ >= text_.size()) return false;
  t.line = line_;
  t.column = column_;
  size_t start = at_;
  while (at_ < text_.size() && !isspace(static_cast<unsigned char>(text_[at_]))) at_++, column_++;
  t.text = text_.substr(start, at_ - start);
  t.end = at_;
  size_t after = at_;
  while (after < text_.size() && (text_[after] == ' ' || text_[after] == '\t' || text_[after] == '\r')) after++;
  t.ends_line = after >= text_.size() || text_[after] == '\n';
  return true;
}

// Returns the rest of the line after the token, trimmed, and moves the reader to the newline. For
// `"12  main.c \r\n` it gives "main.c". The line count is not changed here.
std::string sdb_reader::rest_of_line(const token &t) {
  size_t start = t.end, stop = text_.find('\n', start);
  if (stop == std::string::npos) stop = text_.size();
  std::string rest = text_.substr(start, stop - start);
  size_t first = rest.find_first_not_of(" \t\r"), last = rest.find_last_not_of(" \t\r");
  for (size_t i = start; i < stop; i++) column_++;
  at_ = stop;
  return first == std::string::npos ? "" : rest.substr(first, last - first + 1);
}

// This state belongs to the file being parsed: its reader, the open block, the latest line number
// and the source file named by line markers.
struct parse_state {
  sdb_reader *in = nullptr;
  sdb_scope *current = nullptr;
  int line = 1;
  std::string file;
};
parse_state ps;

// Tags go into the open block, or into the global scope when no block is open.
sdb_scope *type_scope() { return ps.current ? ps.current : ensure_global(); }

void note_line(int line) {
  if (!line) return;
  for (sdb_scope *s = ps.current; s && s != global; s = s->parent) {
    if (!s->first_line || line < s->first_line) s->first_line = line;
    if (line > s->end_line) s->end_line = line;
    if (s->kind == SDB_MODULE) break;
  }
}

void line_token(const token &t) {
  // The token is a quote followed by digits; atoi starts after the quote.
  ps.line = atoi(t.text.c_str() + 1);
  note_line(ps.line);
  if (t.ends_line) return;
  std::string name = ps.in->rest_of_line(t);
  // A marker that repeats the current file adds nothing, so a file-name item appears only where
  // the file changes.
  if (name.empty() || name == ps.file) return;
  ps.file = name;
  sdb_scope *mark = new_node(SDB_FILENAME);
  mark->name = name;
  mark->line = ps.line;
  add_child(ps.current, mark);
}

// When the next token is not "]", message 627 is given and the token is pushed back, so it is
// parsed as what it is instead of being lost.
void expect_close(const token &after) {
  token t;
  if (!ps.in->next(t)) {
    message(627, "]", ps.in->file_, after.line, after.column);
    return;
  }
  if (t.text[0] == ']') return;
  message(627, "]", ps.in->file_, t.line, t.column);
  ps.in->push_back(t);  // read again as what it is
}

// The expected form is "[d key value ]". Anything else is reported, and the tokens already read
// stay consumed.
void define_line() {
  token key, value, close;
  if (ps.in->next(key) && ps.in->next(value) && ps.in->next(close) && close.text == "]") {
    defines.emplace(key.text, value.text);
    return;
  }
  alert_report_text("E", "malformed define in .SDB file %s", ps.in->file_.c_str());
}

// The scopes that hold a name in the current block: the block itself, and through faked
// blocks their parents.
sdb_scope *visible_here(const std::string &name) {
  for (sdb_scope *s = ps.current; s; s = s->parent) {
    auto found = s->hash.find(name);
    if (found != s->hash.end() && !found->second.empty()) return found->second.back();
    // The search stops after the first scope that was not faked, so a local of a real enclosing
    // block does not count as a clash.
    if (!(s->flags & SDBF_FAKED)) break;
  }
  return nullptr;
}

// The nearest enclosing scope that has an item of this kind under the name wins.
sdb_scope *find_in_chain(const std::string &name, int kind) {
  for (sdb_scope *s = ps.current; s; s = s->parent) {
    auto found = s->hash.find(name);
    if (found == s->hash.end()) continue;
    for (sdb_scope *item : found->second)
      if (item->kind == kind) return item;
  }
  return nullptr;
}

sdb_scope *tag_node(const std::string &name, int kind) {
  sdb_scope *n = new_node(kind);
  n->name = name;
  n->line = ps.line;
  add_child(type_scope(), n);
  return n;
}

// The expected form is "[e name tag [`type] constant value … ]". An enum of that name with no
// constants yet, as named_type makes for a forward reference, is filled in; otherwise a new node
// is made. A tag of "." means none.
void enum_line(const token &open) {
  token name, tag, t = open;
  if (!ps.in->next(name) || !ps.in->next(tag)) return expect_close(open);
  sdb_scope *node = find_in_chain(name.text, SDB_ENUM);
  if (!node || !node->constants.empty()) node = tag_node(name.text, SDB_ENUM);
  node->tag = tag.text == "." ? "" : tag.text;
  while (ps.in->next(t)) {
    if (t.text[0] == ']') {
      // The machine, when one is selected, sets the enum's size once the list is complete.
      if (const machine_desc *m = current_machine()) m->size_enum(node);
      return;
    }
    if (t.text[0] == '`') {
      node->type = parse_type_string(t.text);
      continue;
    }
    token value;
    if (!ps.in->next(value) || !is_number(value.text)) {
      message(631, value.text.empty() ? t.text : value.text, ps.in->file_, value.line, value.column);
      // When a constant has no number after it, the "]" that stood in its place is pushed back so
      // it still closes the record.
      if (!value.text.empty() && value.text[0] == ']') ps.in->push_back(value);
      continue;
    }
    node->constants.push_back({t.text, strtoll(value.text.c_str(), nullptr, 10)});
  }
  // The text ran out before "]".
  message(627, "]", ps.in->file_, t.line, t.column);
}

// A count of digits, with "a" after it for an array of that many.
bool read_count(const std::string &text, uint64_t &count, bool &array) {
  size_t i = 0;
  while (i < text.size() && isdigit(static_cast<unsigned char>(text[i]))) i++;
  // "12" gives 12 and no array, "12a" gives 12 as an array, and "a", "12b" and "" are refused.
  if (!i || (i != text.size() && !(i + 1 == text.size() && text[i] == 'a'))) return false;
  count = strtoull(text.c_str(), nullptr, 10);
  array = i + 1 == text.size();
  return true;
}

std::shared_ptr<type_record> with_array(std::shared_ptr<type_record> type, uint64_t count) {
  // The type is copied so that a shared record is not changed; a null type starts from an empty
  // record. Appending makes the array the outermost element.
  auto copy = std::make_shared<type_record>(type ? *type : type_record{});
  type_element e;
  e.kind = TE_ARRAY;
  e.a = count;
  e.text = "[" + std::to_string(count) + "]";
  copy->push_back(e);
  return copy;
}

// The expected form is "`type [count[a]] name size offset [:bits:bits]". Any token that reads as a
// count is taken as the count, not the name. Returns false only when the text ends.
bool struct_member(sdb_scope *node, const token &first) {
  sdb_member m;
  m.type = parse_type_string(first.text);
  token t;
  if (!ps.in->next(t)) return false;
  uint64_t count;
  bool array;
  if (read_count(t.text, count, array)) {
    if (array) m.type = with_array(m.type, count);
    if (!ps.in->next(t)) return false;
  }
  m.name = t.text == "." ? "" : t.text;
  token size, offset;
  if (!ps.in->next(size) || !ps.in->next(offset)) return false;
  m.size = static_cast<uint32_t>(strtoul(size.text.c_str(), nullptr, 10));
  m.offset = static_cast<uint32_t>(strtoul(offset.text.c_str(), nullptr, 10));
  if (ps.in->next(t)) {
    if (t.text[0] == ':')
      sscanf(t.text.c_str(), ":%d:%d", &m.bits1, &m.bits2);
    else
      ps.in->push_back(t);
  }
  node->members.push_back(m);
  return true;
}

// The expected form is "[s name tag size member … ]", and "[u" is the same for a union. A
// forward-made struct with no members is filled in.
void struct_line(const token &open, bool is_union) {
  token name, tag, size, t = open;
  if (!ps.in->next(name) || !ps.in->next(tag) || !ps.in->next(size)) return expect_close(open);
  sdb_scope *node = find_in_chain(name.text, SDB_STRUCT);
  if (!node || !node->members.empty()) node = tag_node(name.text, SDB_STRUCT);
  node->tag = tag.text == "." ? "" : tag.text;
  node->is_union = is_union;
  node->size = static_cast<uint32_t>(strtoul(size.text.c_str(), nullptr, 10));
  while (ps.in->next(t)) {
    if (t.text[0] == ']') return;
    // A member cut short by the end of the text stops the record, and message 627 points at the
    // last token read.
    if (!struct_member(node, t)) break;
  }
  message(627, "]", ps.in->file_, t.line, t.column);
}

int kind_of_class(char letter) {
  switch (letter) {
    case 'a': return SDB_AUTO;
    case 'e': return SDB_EXTERN;
    case 'p': return SDB_PARAM;
    case 'r': return SDB_REG;
    case 's': return SDB_STATIC;
    case 't': return SDB_TYPEDEF;
    // Any other letter gives SDB_NULL, which variable_line refuses with message 629.
    default: return SDB_NULL;
  }
}

void set_location(sdb_scope *item, const std::string &where) {
  if (item->kind == SDB_AUTO || item->kind == SDB_PARAM) {
    // A nonzero register index turns an auto or param variable into a register variable.
    if (int reg = register_index(where)) {
      item->kind = SDB_REG;
      item->value = reg;
      return;
    }
  }
  if (item->kind == SDB_REG) {
    item->value = register_index(where);
    return;
  }
  // A static variable whose name starts with "F" and whose location starts with a letter is
  // renamed "_" plus the location, and its old name is kept as the alias.
  if (item->kind == SDB_STATIC && !item->name.empty() && item->name[0] == 'F' && isalpha(static_cast<unsigned char>(where[0]))) {
    item->alias = item->name;
    item->name = "_" + where;
    return;
  }
  // Otherwise the location is a decimal number with an optional leading "@": "@12" gives 12.
  item->value = strtoll(where.c_str() + (where[0] == '@'), nullptr, 10);
}

// Blocks nest at most this deep (faked ones counted), so that no walk over the tree runs
// out of stack; a deeper one ends the run (message 1582).
const int max_block_depth = 1000;

void check_block_depth() {
  int depth = 0;
  // The open block and each parent are counted, up to but not including the global scope.
  for (sdb_scope *s = ps.current; s && s != global; s = s->parent) depth++;  // the module too
  if (depth > max_block_depth) message(1582, ps.in->file_, ps.in->line_, max_block_depth);
}

// -k: a local that clashes with one already visible opens a block of its own, once per
// source line.
void open_faked_block() {
  // A second clash on the same line reuses the faked block already open, so each line opens at
  // most one.
  if ((ps.current->flags & SDBF_FAKED) && ps.current->first_line == ps.line) return;
  check_block_depth();
  sdb_scope *b = new_node(SDB_BLOCK);
  b->flags |= SDBF_FAKED;
  b->line = b->first_line = b->end_line = ps.line;
  b->file = ps.file;
  b->parent = ps.current;
  // The parent's item count at this point limits what lookup_scoped_name sees of the parent from
  // inside the block.
  b->parent_visible = ps.current->items.size();
  add_child(ps.current, b);
  ps.current = b;
}

// Adds the item unless an equal one is visible; returns the item that stands for it.
sdb_scope *enter_variable(sdb_scope *item) {
  if (is_local(item)) {
    // A local variable at module level is dropped and returns null.
    if (ps.current->kind == SDB_MODULE) return nullptr;
    if (sdb_scope *old = visible_here(item->name)) {
      // A local equal in kind, value and size to a visible one is not added again; that one stands
      // for it.
      if (old->kind == item->kind && old->value == item->value && old->size == item->size) return old;
      if (run.fake_blocks && is_local(old)) open_faked_block();
    }
  } else if (item->kind == SDB_EXTERN || item->kind == SDB_STATIC) {
    sdb_scope *old = lookup_scoped_name(item->name, ps.current);
    // An extern or static variable matching an earlier one by name, kind and value, whose size is
    // at least the old one's, updates the old entry with its type and size. For example, a size of
    // 2 grows to 4.
    if (old && old->name == item->name && old->kind == item->kind && old->value == item->value &&
        old->size <= item->size) {
      old->type = item->type;
      old->size = item->size;
      return old;
    }
  }
  add_child(ps.current, item);
  return item;
}

// "[v name type count class size [location] ]"; returns the item when its type is a
// function, so that the next "{" opens its body.
sdb_scope *variable_line(const token &open) {
  token name, type, count, cls, size, where;
  if (!ps.in->next(name) || !ps.in->next(type) || !ps.in->next(count) || !ps.in->next(cls) || !ps.in->next(size)) {
    message(627, "]", ps.in->file_, open.line, open.column);
    return nullptr;
  }
  sdb_scope *item = new_node(kind_of_class(cls.text[0]));
  // The class must be exactly one known letter.
  if (item->kind == SDB_NULL || cls.text.size() != 1) {
    message(629, cls.text, ps.in->file_, cls.line, cls.column);
    return nullptr;
  }
  item->name = name.text;
  item->line = ps.line;
  item->type = parse_type_string(type.text);
  uint64_t n;
  bool array;
  if (read_count(count.text, n, array) && array) item->type = with_array(item->type, n);
  item->size = static_cast<uint32_t>(strtoul(size.text.c_str(), nullptr, 10));
  // A typedef has no location, so its "]" follows the size directly.
  if (item->kind != SDB_TYPEDEF) {
    if (!ps.in->next(where)) {
      message(627, "]", ps.in->file_, size.line, size.column);
      return nullptr;
    }
    if (where.text[0] == ']') {
      ps.in->push_back(where);  // no location: the "]" check below still holds
    } else {
      set_location(item, where.text);
    }
  }
  expect_close(size);
  sdb_scope *entered = enter_variable(item);
  // A variable dropped at module level, or one whose type is not a function, returns null.
  return entered && entered->type && is_function_type(*entered->type) ? entered : nullptr;
}

// An unknown bracket record is skipped up to the first token that starts with "]".
void skip_bracket(const token &open) {
  token t = open;
  while (ps.in->next(t))
    if (t.text[0] == ']') return;
  message(627, "]", ps.in->file_, t.line, t.column);
}

sdb_scope *parse_block(int kind, sdb_scope *function_item, const std::string &name = "");

// Reads tokens up to the matching "}". A "{" right after a function's "[v" record opens that
// function's body; any other token except a number clears the function. Up to four numbers after a
// "}" are stored on the block just closed, and the first one sets its function's size. For
// example, "} 24 3" stores 24 and 3, and the function's size becomes 24.
void block_body(sdb_scope *node) {
  token t;
  sdb_scope *function = nullptr, *last_child = nullptr;
  int numbers = 0;
  while (ps.in->next(t)) {
    const std::string &x = t.text;
    if (x == "}") return;
    if (x[0] == '"' && x.size() > 1 && is_number(x.substr(1))) {
      line_token(t);
    } else if (x == "[d") {
      define_line();
    } else if (x == "[e") {
      enum_line(t);
    } else if (x == "[s" || x == "[u") {
      struct_line(t, x == "[u");
    } else if (x == "[v") {
      function = variable_line(t);
      continue;
    } else if (x[0] == '[') {
      skip_bracket(t);
    } else if (x == "{") {
      last_child = parse_block(function ? SDB_FUNC : SDB_BLOCK, function);
      numbers = 0;
    } else if (is_number(x)) {
      if (last_child && numbers < 4) {
        last_child->numbers[numbers++] = strtoll(x.c_str(), nullptr, 10);
        last_child->number_count = numbers;
        if (numbers == 1 && last_child->function_item)
          last_child->function_item->size = static_cast<uint32_t>(last_child->numbers[0]);
      }
      continue;
    } else {
      message(631, x, ps.in->file_, t.line, t.column);
    }
    function = nullptr;
  }
  // A module's body ends at the end of the text; any other block that reaches it is unclosed and
  // gets message 628.
  if (node->kind != SDB_MODULE) message(628, ps.in->file_, node->first_line ? node->first_line : node->line);
}

sdb_scope *parse_block(int kind, sdb_scope *function_item, const std::string &name) {
  check_block_depth();
  sdb_scope *node = new_node(kind);
  node->name = name;
  node->line = ps.line;
  node->file = ps.file;
  node->parent = ps.current;
  // The count is taken before the node itself is added to its parent.
  node->parent_visible = ps.current ? ps.current->items.size() : 0;
  node->function_item = function_item;
  if (function_item) node->name = function_item->name;
  if (ps.current) add_child(ps.current, node);
  sdb_scope *saved = ps.current;
  ps.current = node;
  block_body(node);
  // Faked blocks end with the block that holds them.
  for (sdb_scope *s = ps.current; s != node; s = s->parent) s->end_line = ps.line;
  // Restoring the saved block also leaves any faked blocks opened inside this one.
  ps.current = saved;
  return node;
}

std::string read_whole(FILE *f) {
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  return text;
}

// A module without symbols is still added to the global scope as a node with no items, named by
// its path.
sdb_scope *unread_module(const std::string &module_path) {
  sdb_scope *n = new_node(SDB_UNREAD_MODULE);
  n->name = module_path;
  add_child(ensure_global(), n);
  return n;
}

// ---- types ----

std::shared_ptr<type_record> named_type(const std::string &name) {
  // A tag is a capital letter followed only by digits, such as "S12". A base name starts with a
  // lowercase letter or "_". Anything else, the empty string included, is reported and gives null.
  bool tag = name.size() > 1 && isupper(static_cast<unsigned char>(name[0])) &&
             name.find_first_not_of("0123456789", 1) == std::string::npos;
  bool base = !name.empty() && (islower(static_cast<unsigned char>(name[0])) || name[0] == '_');
  if (!tag && !base) {
    fprintf(stderr, "Encountered type string %s\n", name.c_str());
    return nullptr;
  }
  sdb_scope *found = lookup_scoped_name(name, type_scope());
  if (!found) {
    if (!tag) return nullptr;
    // An unknown tag becomes a forward node, an enum when it starts with "E" and otherwise a
    // struct, which a later "[e" or "[s" record fills in.
    found = tag_node(name, name[0] == 'E' ? SDB_ENUM : SDB_STRUCT);
  }
  auto type = std::make_shared<type_record>();
  if (found->kind == SDB_STRUCT || found->kind == SDB_ENUM) {
    type_element e;
    e.kind = found->kind == SDB_STRUCT ? TE_STRUCT : TE_ENUM;
    e.node = found;
    type->push_back(e);
  } else if (found->type) {
    *type = *found->type;
  } else {
    return nullptr;
  }
  return type;
}

// One prefix of the type notation: it wraps the type that the rest of the text gives.
struct type_prefix {
  char qualifier = 0;  // a qualifier letter; otherwise the element below
  type_element element;
};

// Qualifier letters that follow one another merge into one qualified element: the bits are
// combined and the letters are put in front, up to 15 of them. Since prefixes are applied in
// reverse, "CV" gives the text "CV".
void add_qualifier(type_record &inner, char letter) {
  if (inner.empty() || inner.back().kind != TE_QUALIFIED) {
    type_element e;
    e.kind = TE_QUALIFIED;
    inner.push_back(e);
  }
  bool known;
  uint32_t bit = qualifier_bit(letter, &known);
  if (!known) fprintf(stderr, "Unknown qualifier %c\n", letter);
  type_element &q = inner.back();
  q.a |= bit;
  q.text = (std::string(1, letter) + q.text).substr(0, 15);
}

type_prefix element_prefix(int kind, const std::string &text, uint64_t a) {
  type_prefix p;
  p.element.kind = kind;
  p.element.text = text;
  p.element.a = a;
  return p;
}

// The prefixes are read left to right and applied from the innermost out, so that a type
// of any length is read without recursion.
std::shared_ptr<type_record> parse_from(const std::string &s, size_t at) {
  std::vector<type_prefix> prefixes;
  for (;;) {
    if (at >= s.size()) break;
    char c = s[at];
    if (c == '(') {
      prefixes.push_back(element_prefix(TE_FUNCTION, "(", 0));
      at++;
    } else if (c == '*' && at + 2 < s.size() && s[at + 1] == '.') {
      prefixes.push_back(element_prefix(TE_POINTER, std::string("*.") + s[at + 2], '.'));
      at += 3;
    } else if (c == '*') {
      prefixes.push_back(element_prefix(TE_POINTER, "*", 0));
      at++;
    } else if (c == '[') {
      size_t end = at + 1;
      while (end < s.size() && isdigit(static_cast<unsigned char>(s[end]))) end++;
      uint64_t count = strtoull(s.substr(at + 1, end - at - 1).c_str(), nullptr, 10);
      // A missing "]" is accepted, and missing digits give a count of 0.
      if (end < s.size() && s[end] == ']') end++;
      prefixes.push_back(element_prefix(TE_ARRAY, "[" + std::to_string(count) + "]", count));
      at = end;
    } else if (isupper(static_cast<unsigned char>(c)) &&
               !(at + 1 < s.size() && isdigit(static_cast<unsigned char>(s[at + 1])))) {
      type_prefix q;
      q.qualifier = c;
      prefixes.push_back(q);
      at++;
    } else {
      break;
    }
  }
  std::shared_ptr<type_record> type = named_type(at < s.size() ? s.substr(at) : "");
  if (!type) return nullptr;
  for (auto p = prefixes.rbegin(); p != prefixes.rend(); ++p) {
    if (p->qualifier)
      add_qualifier(*type, p->qualifier);
    else
      type->push_back(p->element);
  }
  return type;
}

// ---- equality and hashing ----

std::vector<const sdb_scope *> comparing;

bool members_equal(const sdb_member &a, const sdb_member &b);

bool structs_equal(const sdb_scope *a, const sdb_scope *b) {
  if (a->size != b->size || a->members.size() != b->members.size() || a->tag != b->tag) return false;
  for (const sdb_scope *s : comparing)
    if (s == a || s == b) return false;
  comparing.push_back(a);
  comparing.push_back(b);
  for (size_t i = 0; i < a->members.size(); i++)
    if (!members_equal(a->members[i], b->members[i])) return false;
  return true;
}

// Element 0 is the innermost one, where a struct or enum stands.
const sdb_scope *innermost_struct(const type_record *t) {
  return t && !t->empty() && (*t)[0].kind == TE_STRUCT ? (*t)[0].node : nullptr;
}

bool types_equal_inner(const type_record *a, const type_record *b);

bool members_equal(const sdb_member &a, const sdb_member &b) {
  if (a.name != b.name || a.size != b.size || a.offset != b.offset || a.bits1 != b.bits1 || a.bits2 != b.bits2)
    return false;
  const sdb_scope *sa = innermost_struct(a.type.get()), *sb = innermost_struct(b.type.get());
  // The same struct node on both sides is equal without descending into it.
  if (sa && sa == sb) return true;
  for (const sdb_scope *s : comparing)
    if ((sa && s == sa) || (sb && s == sb)) return false;
  return types_equal_inner(a.type.get(), b.type.get());
}

// Elements are compared from the outermost inward, and both types must run out together, so "*i2"
// differs from "**i2". Pointers and functions match on their kind alone, enums only on the same
// node, and structs on the same node or an equal layout.
bool types_equal_inner(const type_record *a, const type_record *b) {
  if (a == b) return true;
  if (!a || !b) return false;
  size_t i = a->size(), j = b->size();
  while (i && j) {
    const type_element &x = (*a)[--i], &y = (*b)[--j];
    if (x.kind != y.kind) return false;
    switch (x.kind) {
      case TE_BASIC:
        if (x.a != y.a || x.b != y.b) return false;
        break;
      case TE_ENUM:
        if (x.node != y.node) return false;
        break;
      case TE_STRUCT:
        if (x.node != y.node && !(x.node && y.node && structs_equal(x.node, y.node))) return false;
        break;
      case TE_ARRAY:
      case TE_QUALIFIED:
        if (x.a != y.a) return false;
        break;
      case TE_POINTER:
      case TE_FUNCTION: break;
      default: message(624, x.kind); return false;
    }
  }
  return i == 0 && j == 0;
}

// ---- the dump ----

void indent(int level) { fprintf(stderr, "%*s", 4 * level, ""); }

void dump_items(const sdb_scope *scope, int level);

void dump_location(sdb_scope *item, sdb_scope *scope) {
  location where;
  // Nothing is printed when the location cannot be resolved. The segment name follows only when
  // the space names a model segment.
  if (!call_location_resolver(item, scope, where)) return;
  fprintf(stderr, " @%lX", static_cast<unsigned long>(where.value));
  if (sym_segment *s = segment_at(static_cast<int>(where.space))) fprintf(stderr, " %s", s->name.c_str());
}

void dump_item(sdb_scope *item, sdb_scope *scope, int level) {
  indent(level);
  if (item->kind >= 0 && item->kind < 15) fprintf(stderr, "%s: ", kind_names[item->kind]);
  switch (item->kind) {
    case SDB_EXTERN: case SDB_GLOBAL: case SDB_STATIC: case SDB_AUTO: case SDB_PARAM: case SDB_TYPEDEF:
    case SDB_REG:
      fprintf(stderr, "%s `%s", item->name.c_str(), type_text(item->type.get()).c_str());
      if (item->kind == SDB_REG) fprintf(stderr, " %s", register_name(static_cast<int>(item->value)).c_str());
      if (item->kind == SDB_STATIC && !item->alias.empty()) fprintf(stderr, " %s", item->alias.c_str());
      fprintf(stderr, " %d", item->line);
      if (item->kind != SDB_TYPEDEF) dump_location(item, scope);
      fprintf(stderr, "\n");
      break;
    case SDB_MODULE: case SDB_UNREAD_MODULE:
      fprintf(stderr, "\"%s\" %d-%d\n", item->name.c_str(), item->first_line, item->end_line);
      dump_items(item, level + 1);
      break;
    case SDB_FUNC: case SDB_BLOCK:
      if (item->kind == SDB_FUNC) fprintf(stderr, "%s() ", item->function_item ? item->function_item->name.c_str() : "");
      fprintf(stderr, "%d-%d%s\n", item->first_line, item->end_line, item->flags & SDBF_FAKED ? " (faked)" : "");
      indent(level);
      fprintf(stderr, "{\n");
      dump_items(item, level + 1);
      indent(level);
      fprintf(stderr, "}\n");
      break;
    case SDB_STRUCT:
      fprintf(stderr, "%s(%s) = {", item->name.c_str(), item->tag.c_str());
      for (const sdb_member &m : item->members)
        fprintf(stderr, " %s `%s", m.name.c_str(), type_text(m.type.get()).c_str());
      fprintf(stderr, " }\n");
      break;
    case SDB_ENUM:
      fprintf(stderr, "%s(%s) = {", item->name.c_str(), item->tag.c_str());
      for (const sdb_constant &c : item->constants) fprintf(stderr, " %s=%ld", c.name.c_str(), static_cast<long>(c.value));
      fprintf(stderr, " }\n");
      break;
    case SDB_FILENAME: fprintf(stderr, "\"%s\"\n", item->name.c_str()); break;
    default: fprintf(stderr, "sclass?? = %d\n", item->kind);
  }
}

void dump_items(const sdb_scope *scope, int level) {
  // The dump only reads the scope; the cast exists only because dump_item takes non-const
  // pointers.
  for (sdb_scope *item : scope->items) dump_item(item, const_cast<sdb_scope *>(scope), level);
}

}  // namespace

sdb_scope *global_scope() { return global; }
const std::vector<std::string> &sdb_files_read() { return files_read; }
const std::unordered_map<std::string, std::string> &sdb_defines() { return defines; }

// Every node is freed, so any scope pointer obtained earlier must not be used afterwards. The
// machine selection is reset as well.
void reset_sdb() {
  all_nodes.clear();
  files_read.clear();
  global = nullptr;
  defines.clear();
  ps = parse_state();
  reset_machine();
}

// Each basic type of the machine becomes a typedef named by its letters, whose type holds the
// arithmetic kind in a and the size in b. These are the names that base names in type strings
// resolve to.
void make_global_scope(const machine_desc &machine) {
  sdb_scope *g = ensure_global();
  for (int i = 0; i < machine.type_count; i++) {
    const basic_type_def &row = machine.types[i];
    sdb_scope *t = new_node(SDB_TYPEDEF);
    t->name = row.letters;
    t->size = row.size;
    type_element e;
    e.kind = TE_BASIC;
    e.a = static_cast<uint64_t>(row.arith);
    e.b = row.size;
    t->type = std::make_shared<type_record>(type_record{e});
    add_child(g, t);
  }
}

void add_file_name_item(sdb_scope *scope, const std::string &name) {
  sdb_scope *mark = new_node(SDB_FILENAME);
  mark->name = name;
  add_child(scope, mark);
}

// The extension is replaced by ".sdb", and a dot before the last slash does not count:
// "dir/prog.obj" gives "dir/prog.sdb" and "a.b/prog" gives "a.b/prog.sdb".
std::string sdb_file_name(const std::string &module_path) {
  size_t slash = module_path.find_last_of("/\\");
  size_t dot = module_path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return module_path + ".sdb";
  return module_path.substr(0, dot) + ".sdb";
}

sdb_scope *read_sdb_file(const std::string &module_path) {
  std::string name = sdb_file_name(module_path);
  FILE *f = fopen(name.c_str(), "r");
  // A file that cannot be opened reads as empty text and so counts as a module without symbols.
  std::string text = f ? read_whole(f) : "";
  if (f) {
    fclose(f);
    files_read.push_back(name);
  }
  size_t eol = text.find('\n');
  std::string header = text.substr(0, eol);
  size_t first = header.find_first_not_of(" \t\r");
  // Only the first line is examined, so a file whose first line is blank also counts as having no
  // symbols.
  if (first == std::string::npos) {
    // No debug symbols for this module: not an error. Only a chip name can select the
    // machine here, so without -p nothing is tried (an empty header fits every machine).
    if (!run.processor.empty() && !set_machine("")) return nullptr;
    return unread_module(module_path);
  }
  size_t end = header.find_first_of(" \t\r", first);
  std::string word = header.substr(first, end == std::string::npos ? std::string::npos : end - first);
  if (word != "[p") {
    message(630, name);
    return unread_module(module_path);
  }
  std::string rest = end == std::string::npos ? "" : header.substr(end);
  // The words after "[p" on the first line choose the machine; a refusal ends the reading of this
  // file with null.
  if (!set_machine(rest)) return nullptr;
  sdb_reader in(text, name);
  token t;
  in.next(t);  // "[p"
  token last = t;
  bool closed = false;
  while (in.next(t) && t.line == 1) {
    last = t;
    if ((closed = t.text == "]")) break;
    if (!set_machine_flag(t.text)) message(637, t.text, name);
  }
  if (t.line != 1) in.push_back(t);
  // The position given is just past the last header token.
  if (!closed) message(627, "]", name, last.line, last.column + static_cast<int>(last.text.size()));
  parse_state saved = ps;
  // The module is parsed with a fresh state under the global scope, and the caller's state is put
  // back afterwards.
  ps = parse_state();
  ps.in = &in;
  ps.current = ensure_global();
  sdb_scope *node = parse_block(SDB_MODULE, nullptr, module_path);
  ps = saved;
  ps.line = 1;
  return node;
}

std::shared_ptr<type_record> parse_type_string(const std::string &text) {
  return parse_from(text, !text.empty() && text[0] == '`' ? 1 : 0);
}

// The search starts at the given scope and moves out through its parents, trying the name and then
// "_" plus the name. A match that is not a local is returned at once. Locals count only when
// declared before the point of view: all items of the starting scope, and in each parent only the
// items present when the child block opened, searched from the latest back. A module sees all its
// items. For example, a local added to a function after an inner block opened is not found from
// inside that block.
sdb_scope *lookup_scoped_name(const std::string &name, sdb_scope *scope) {
  size_t visible = scope ? scope->items.size() : 0;
  for (sdb_scope *s = scope; s; visible = s->parent_visible, s = s->parent) {
    bool local_match = false;
    for (const std::string &key : {name, "_" + name}) {
      auto found = s->hash.find(key);
      if (found == s->hash.end()) continue;
      for (sdb_scope *item : found->second) {
        if (!is_local(item)) return item;
        local_match = true;
      }
    }
    if (!local_match) continue;
    size_t count = s->kind == SDB_MODULE ? s->items.size() : std::min(visible, s->items.size());
    for (size_t i = count; i-- > 0;) {
      sdb_scope *item = s->items[i];
      if (item->kind == SDB_BLOCK || item->kind == SDB_FUNC || item->kind == SDB_MODULE) continue;
      if (item->name == name) return item;
    }
  }
  return nullptr;
}

// Searches the whole tree depth first. A scope's own items are tried before its nested blocks,
// which are pushed in reverse so that they are visited in order. The first item that is not a
// block and has exactly this name wins.
sdb_scope *find_sdb_item(const std::string &name) {
  std::vector<sdb_scope *> stack;
  if (global) stack.push_back(global);
  // Depth first, children in order.
  while (!stack.empty()) {
    sdb_scope *s = stack.back();
    stack.pop_back();
    for (sdb_scope *item : s->items)
      if (item->name == name && !is_block(item)) return item;
    for (size_t i = s->items.size(); i-- > 0;)
      if (is_block(s->items[i]) || s->items[i]->kind == SDB_FILENAME) stack.push_back(s->items[i]);
  }
  return nullptr;
}

// Qualifiers are skipped, so only the outermost other element decides. "(i2" is a function, while
// "*(i2" is a pointer to one.
bool is_function_type(const type_record &type) {
  for (size_t i = type.size(); i-- > 0;) {
    if (type[i].kind == TE_QUALIFIED) continue;
    return type[i].kind == TE_FUNCTION;
  }
  return false;
}

bool type_equal(const type_record *a, const type_record *b) {
  comparing.clear();
  return types_equal_inner(a, b);
}

// Hashes from the outermost element inward. Each wrapper adds its kind times 256, and a qualifier
// adds 7·256 plus its bits. The walk stops at a struct or enum, which adds only its kind, or at a
// basic type, which adds its size and arithmetic kind. Types that type_equal finds equal therefore
// always hash alike.
uint32_t type_hash(const type_record &type) {
  uint32_t h = 0;
  for (size_t i = type.size(); i-- > 0;) {
    const type_element &e = type[i];
    switch (e.kind) {
      case TE_QUALIFIED: h += 7 * 256 + static_cast<uint32_t>(e.a); break;
      case TE_FUNCTION: case TE_POINTER: case TE_ARRAY: h += static_cast<uint32_t>(e.kind) * 256; break;
      case TE_ENUM: case TE_STRUCT: return h + static_cast<uint32_t>(e.kind) * 256;
      case TE_BASIC: return h + static_cast<uint32_t>(e.b + e.a);
      default: message(623, e.kind);
    }
  }
  return h;
}

std::unique_ptr<type_table> new_type_table() { return std::make_unique<type_table>(); }

void type_table_insert(type_table &table, const type_record *type, int number) {
  // The table keeps the pointer, not a copy, so the record must outlive the table; types that
  // share a hash sit side by side.
  table.entries.emplace(type_hash(*type), std::make_pair(type, number));
}

// Returns the number of the first stored type that type_equal accepts, or -1 when none matches.
int type_table_lookup(const type_table &table, const type_record *type) {
  auto range = table.entries.equal_range(type_hash(*type));
  for (auto it = range.first; it != range.second; ++it)
    if (type_equal(it->second.first, type)) return it->second.second;
  return -1;
}

void type_table_free(std::unique_ptr<type_table> &table) { table.reset(); }

// Writes the type from the outermost element inward. A pointer to an array of 4 basic elements
// with arithmetic kind 1 and size 2 reads "*[4]i2". Each qualifier name is written once, followed
// by a space.
std::string type_text(const type_record *type) {
  if (!type) return "Unknown type";
  std::string s;
  for (size_t i = type->size(); i-- > 0;) {
    const type_element &e = (*type)[i];
    switch (e.kind) {
      case TE_FUNCTION: s += "("; break;
      case TE_POINTER: s += "*"; break;
      case TE_STRUCT: s += "struct " + (e.node ? (e.node->tag.empty() ? e.node->name : e.node->tag) : ""); break;
      case TE_ENUM: s += "enum " + (e.node ? (e.node->tag.empty() ? e.node->name : e.node->tag) : ""); break;
      case TE_ARRAY: s += "[" + std::to_string(e.a) + "]"; break;
      case TE_QUALIFIED: {
        std::vector<std::string> shown;
        const machine_desc *m = current_machine();
        for (const qualifier_def *q = m ? m->qualifiers : nullptr; q && q->letter; q++) {
          if (!(e.a & q->bit)) continue;
          bool again = false;
          for (const std::string &n : shown) again = again || n == q->name;
          if (again) continue;
          shown.push_back(q->name);
          s += std::string(q->name) + " ";
        }
        break;
      }
      case TE_BASIC: {
        static const char letters[] = "viufb";
        char letter = e.a < 5 ? letters[e.a] : '?';
        s += e.a == ARITH_VOID ? std::string("v") : letter + std::to_string(e.b);
        break;
      }
      default: return s + "Unknown type";
    }
  }
  return s;
}

void dump_global_block() {
  fprintf(stderr, "\nGlobal block:\n\n");
  if (global) dump_items(global, 0);
  fprintf(stderr, "\n");
}
