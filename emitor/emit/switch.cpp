#include "switch.h"

#include <cinttypes>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "expand.h"
#include "nodes.h"
#include "types.h"

namespace {

enum { CASE_LIMIT = 511 };

struct switch_case {
  int64_t value;
  int32_t label;
};

struct switch_cases {
  std::vector<switch_case> cases;
  int32_t default_label = 0;
  bool ok = true;
};

// The case list: "," joins "$ value label" entries; the last leaf is the default label.
void collect(const cg_node *n, switch_cases &s) {
  if (!n) return;
  if (n->op == OP_COMMA) {
    collect(n->left, s);
    collect(n->right, s);
  } else if (n->op == OP_JUMP_IF) {
    if (!n->left || n->left->op != OP_CONST) {
      message(697);
      s.ok = false;
      return;
    }
    if (s.cases.size() + 1 == CASE_LIMIT) message(308);
    s.cases.push_back({n->left->value, n->right ? n->right->value : 0});
  } else if (n->op == OP_CONST) {
    s.default_label = n->value;
  }
}

bool in_range(int64_t v, int64_t size, bool is_signed) {
  if (size >= 4) return true;
  int64_t bits = 8 * size;
  if (is_signed) return v >= -(int64_t{1} << (bits - 1)) && v < (int64_t{1} << (bits - 1));
  return v >= 0 && v < (int64_t{1} << bits);
}

void byte_chain(const std::vector<switch_case> &cases, int32_t default_label) {
  uint32_t previous = 0;
  for (const switch_case &c : cases) {
    out_printf("\txorlw\t%ld^%u\n", static_cast<long>(c.value & 0xFF), previous);
    out_printf("\tskipnz\n");
    out_printf("\tgoto\tl%ld\n", static_cast<long>(c.label));
    previous = static_cast<uint32_t>(c.value & 0xFF);
  }
  out_printf("\tgoto\tl%ld\n", static_cast<long>(default_label));
}

}  // namespace

void emit_switch(cg_node *node) {
  switch_cases s;
  collect(node->right, s);
  if (!s.ok) return;
  int64_t size = node->left ? type_size(node->left->type) : 1;
  bool is_signed = node->left && !is_unsigned(node->left->type);
  for (switch_case &c : s.cases)
    if (!in_range(c.value, size, is_signed)) {
      message(696, static_cast<long>(c.value));
      return;
    }
  if (s.cases.empty()) {
    message(699);
    out_printf("\tgoto\tl%ld\n", static_cast<long>(s.default_label));
    return;
  }
  // A bubble sort keeps cases of equal value in the order written, for the message.
  for (size_t i = 0; i < s.cases.size(); i++)
    for (size_t j = 0; j + 1 < s.cases.size() - i; j++)
      if (s.cases[j].value > s.cases[j + 1].value) std::swap(s.cases[j], s.cases[j + 1]);
  for (size_t i = 0; i + 1 < s.cases.size(); i++)
    if (s.cases[i].value == s.cases[i + 1].value) {
      message(695, static_cast<long>(s.cases[i].value));
      return;
    }
  if (size != 1) {
    message(686, static_cast<long>(size));
    return;
  }
  byte_chain(s.cases, s.default_label);
}

void install_switch_writer() { emit_switch_hook = emit_switch; }
