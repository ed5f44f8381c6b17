/*
 * Catches the messages that the code under test reports through a sink into two parallel lists,
 * holding the number read from the start of each line and the whole line. taken_messages and
 * taken_lines hand one list out and empty both. model_test::SetUp sets up the symbol tables and
 * message settings once per process, then for every test moves to a new line of "test.c" and
 * resets the analysis state and pending messages. The helpers enter file-scope symbols with types
 * parsed from type strings, and spell writes a tree in prefix form.
 */
#include "test_support.h"

#include <cstdlib>

#include "pointers.h"
#include "signature.h"

namespace {

std::vector<int> caught;
std::vector<std::string> caught_lines;

// atoi reads the leading digits of the line; a line that does not start with digits counts as 0.
int catch_line(const char *line) {
  caught.push_back(atoi(line));
  caught_lines.push_back(line);
  return 0;
}

}  // namespace

std::vector<int> taken_messages() {
  std::vector<int> list;
  // The swap hands out the list and leaves it empty. The other list is cleared so the two stay in
  // step.
  list.swap(caught);
  caught_lines.clear();
  return list;
}

std::vector<std::string> taken_lines() {
  std::vector<std::string> list;
  list.swap(caught_lines);
  caught.clear();
  return list;
}

void model_test::SetUp() {
  // The symbol tables and message settings persist across tests, so they are set up only on the
  // first SetUp.
  static bool ready = false;
  if (!ready) {
    ready = true;
    init_symbols();
    set_error_limit(1000000);
    set_warning_level(-100);
    use_message_templates(1);
    set_message_formats("%n", "%n", "%n");
    set_message_sink(catch_line);
  }
  // A new place for every test, so that messages given once per place show again.
  static int line = 0;
  cur_file = intern_file_name("test.c");
  // Every test gets the next line number, so messages given once per place appear again.
  cur_line = ++line;
  set_message_position(cur_file, &cur_line, nullptr, nullptr);
  warning_level = 0;
  ptr_analysis_on = false;
  ptr_graph_complete = false;
  cur_function = nullptr;
  // Drops anything reported before this test.
  taken_messages();
}

void model_test::TearDown() {}

void declare_objects(const std::vector<std::pair<const char *, const char *>> &names_and_types) {
  for (const auto &[name, type] : names_and_types) {
    cg_symbol *s = cg_lookup_symbol(name);
    s->type = parse_type_string(type);
    s->storage = SK_EXTERN;
    s->cls = CL_OBJECT;
  }
}

cg_symbol *named(const std::string &name, const char *type, storage_kind storage) {
  cg_symbol *s = cg_lookup_at_depth(name, CL_OBJECT, 0);
  s->type = parse_type_string(type);
  s->storage = storage;
  return s;
}

cg_symbol *object(const char *type_string, storage_kind storage) {
  static int count = 0;
  // The counter makes the names _obj1, _obj2 and so on, all entered at depth 0.
  cg_symbol *s = cg_lookup_at_depth("_obj" + std::to_string(++count), CL_OBJECT, 0);
  s->type = parse_type_string(type_string);
  s->storage = storage;
  return s;
}

std::string spell(const cg_node *n) {
  if (!n) return "null";
  switch (n->op) {
    case OP_CONST: return std::to_string(n->value);
    case OP_ID: return n->sym->name;
    // A type leaf starts with a backtick, followed by its name or, when it has none, its
    // signature.
    case OP_TYPE: return "`" + (n->type->name.empty() ? std::string(type_signature(n->type)) : n->type->name);
    default: break;
  }
  std::string s = lextab[n->op];
  // Unary operators spell one operand; binary ones spell both.
  if (arity(n->op)) s += " " + spell(n->left);
  if (arity(n->op) == D_BINARY) s += " " + spell(n->right);
  return s;
}
