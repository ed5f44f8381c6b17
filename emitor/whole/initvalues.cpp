#include "initvalues.h"

#include <unordered_map>

#include "callgraph.h"
#include "exprtext.h"
#include "flags.h"
#include "operators.h"
#include "progmodel.h"
#include "symbols.h"
#include "types.h"

namespace {

// Per static object of a function: whether it may go to program memory so far.
using verdicts = std::unordered_map<const cg_symbol *, bool>;

// A static object of a function, of aggregate type, with a value that the program gave
// and nothing else that would tie it to RAM (a qualifier, an address of its own).
bool may_move(const cg_symbol *s) {
  if (s->cls != CL_OBJECT || s->storage != SK_STATIC || s->depth <= 1) return false;
  if (s->flags & (SF_ABSOLUTE | SF_MEMBER_COPY | SF_UNDEFINED)) return false;
  if (s->flags2 & S2_EXTERNAL_REF) return false;
  if (type_qualifiers(s->type) != 0) return false;
  if (!is_struct_type(s->type) && !is_array_type(s->type)) return false;
  return initializer_of(s) || has_zero_initializer(s);
}

// The node at pos of a statement in prefix order, and those below it: an object named
// anywhere but as the whole source of an assignment is read otherwise (or written, or
// its address taken) and stays where it is. Returns the position after the subtree.
size_t walk(const node_seq &seq, size_t pos, bool copy_source, verdicts &v) {
  if (pos >= seq.size()) return pos;
  const seq_node &n = seq[pos++];
  const uint32_t k = arity(n.op);
  if (n.op == OP_ID) {
    auto it = v.find(n.sym);
    if (it != v.end() && !copy_source) it->second = false;
    return pos;
  }
  if (k == D_UNARY) return walk(seq, pos, false, v);
  if (k != D_BINARY) return pos;
  // The copy's second form names the source under a conversion to the declared type.
  if (n.op == OP_CONV) {
    pos = walk(seq, pos, copy_source, v);
    return walk(seq, pos, false, v);
  }
  const bool copy = n.op == OP_ASSIGN || n.op == OP_ASSIGN2;
  pos = walk(seq, pos, false, v);
  return walk(seq, pos, copy, v);
}

// The initial values of other objects: an address taken there ties the object to RAM.
void walk_values(const cg_node *n, verdicts &v) {
  if (!n) return;
  if (n->op == OP_ID) {
    auto it = v.find(n->sym);
    if (it != v.end()) it->second = false;
  }
  walk_values(n->left, v);
  walk_values(n->right, v);
}

}  // namespace

void keep_initial_values_in_program_memory() {
  verdicts v;
  for (cg_symbol *s : declared_objects)
    if (may_move(s)) v.emplace(s, true);
  if (v.empty()) return drop_zero_initializers();
  for (cg_symbol *f : function_list) {
    if (!f->fn().func) continue;
    for (const node_seq &seq : f->fn().func->sequences)
      for (size_t pos = 0; pos < seq.size();) pos = walk(seq, pos, false, v);
  }
  for (cg_symbol *s : declared_objects)
    if (const std::vector<cg_node *> *values = initializer_of(s))
      for (const cg_node *n : *values) walk_values(n, v);
  for (cg_symbol *s : declared_objects) {
    auto it = v.find(s);
    if (it == v.end() || !it->second) continue;
    s->type = qualify_type(s->type, Q_CONST);
    take_zero_initializer(s);
  }
  drop_zero_initializers();
}
