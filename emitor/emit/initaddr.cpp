#include "initaddr.h"

#include <cstring>

#include "build.h"
#include "expand.h"
#include "lower.h"
#include "matcher.h"
#include "nodes.h"
#include "reg.h"
#include "rules.h"
#include "simplify.h"
#include "symbols.h"
#include "types.h"

namespace {

uint32_t goal_named(const char *name) {
  for (uint32_t g = GOAL_STATEMENT; g <= GOAL_LAST; g++)
    if (const char *n = goal_name(g); n && strcmp(n, name) == 0) return g;
  return 0;
}

bool is_function_id(const cg_node *n) { return n && n->op == OP_ID && n->sym && is_function_type(n->sym->type); }

// &object, &object + constant, or a function named alone (its address).
bool is_address(const cg_node *n) {
  n = below_conversions(n);
  if (is_function_id(n)) return true;
  if (n && n->op == OP_ADD && n->right && below_conversions(n->right)->op == OP_CONST) n = below_conversions(n->left);
  return n && n->op == OP_ADDR && n->left && n->left->op == OP_ID && n->left->sym;
}

// The value in the shapes the constant rules name: no conversions, a function's address
// taken, the offset a bare constant; a data object's address without an offset gets a
// zero one (its constant rules are those of an address with an offset).
cg_node *address_shape(const cg_node *value, bool with_offset) {
  const cg_node *n = below_conversions(value);
  if (is_function_id(n)) return make_binary(OP_ADDR, make_ident(n->sym));
  if (n->op == OP_ADD) {
    const cg_node *k = below_conversions(n->right);
    return make_binary(OP_ADD, copy_tree(below_conversions(n->left)), make_const(k->value));
  }
  cg_node *a = copy_tree(n);
  return with_offset ? make_binary(OP_ADD, a, make_const(0)) : a;
}

}  // namespace

cg_node *select_initial_address(const cg_node *given, int64_t width) {
  if (width != 1 && width != 2) return nullptr;
  uint32_t goal = goal_named(width == 1 ? "bconst" : "wconst");
  // An element's address comes as the address of an indirection through a sum with a
  // scaled index: lowered and folded like code's, it is an address and an offset.
  cg_node *value = simplify_tree(lower_tree(copy_tree(given)));
  cg_node *found = nullptr;
  for (bool with_offset : {false, true}) {
    if (!goal || !is_address(value)) break;
    cg_node *n = address_shape(value, with_offset);
    if (match_tree(n, goal, available_registers()) == MATCH_OK && n->choice->length) {
      found = n;
      break;
    }
    free_tree(n);
    if (below_conversions(value)->op != OP_ADDR) break;  // an offset is there already
  }
  free_tree(value);
  return found;
}

void write_initial_address(cg_node *selected, int64_t width) {
  int entry = selected->choice->length - 1;
  for (int64_t i = 0; i < width; i++) {
    std::string text = "retlw ~" + std::to_string(i) + "/" + std::to_string(width) + "N";
    expand_template_lines(selected, text.c_str(), entry);
  }
}
