#include "mainscan.h"

#include <algorithm>
#include <map>
#include <set>

#include "banksel.h"
#include "flags.h"
#include "nodes.h"
#include "operators.h"
#include "symbols.h"
#include "types.h"

std::vector<cg_symbol *> main_start_objects;
std::vector<cg_symbol *> main_first_stores;

bool assigned_at_main_start(const cg_symbol *s) {
  return std::find(main_start_objects.begin(), main_start_objects.end(), s) != main_start_objects.end();
}

bool stored_before_read(const cg_symbol *s) {
  return std::find(main_first_stores.begin(), main_first_stores.end(), s) != main_first_stores.end();
}

namespace {

struct scan_state {
  const std::set<const cg_symbol *> &globals;
  const statements_of &statements;
  std::set<const cg_symbol *> open;  // functions whose statements are being scanned
  // What each function's scan gave: the same in every context, since a function whose
  // calls reach an open function lies on a cycle with it and fails from anywhere. Without
  // it a function called twice by each of its callers is read exponentially often.
  std::map<const cg_symbol *, bool> result;
};

bool scan_statements(scan_state &st, const cg_symbol *function, std::vector<cg_symbol *> *assigned);

bool is_zero(const cg_node *n) {
  while (n && n->op == OP_CONV) n = n->left;
  return n && n->op == OP_CONST && n->value == 0 && n->value_high == 0;
}

// The function that a call names, or null for a call through a pointer.
const cg_symbol *named_callee(const cg_node *call) {
  const cg_node *f = call->left;
  if (!f || f->op != OP_ID || !f->sym || !is_function_type(f->sym->type)) return nullptr;
  return f->sym;
}

// Whether a called function lets the scan go on past its call: a plain function (called
// by name) not marked as ending the scan, whose own statements pass the scan (a function
// without a body has none to fail).
bool plain_call(scan_state &st, const cg_symbol *callee) {
  if (!callee) return false;
  if (callee->flags2 & S2_NOT_PLAIN_CALL) return false;
  if (!callee->fn().func) return true;
  if (st.open.count(callee)) return false;  // a call back into a function being read
  auto known = st.result.find(callee);
  if (known != st.result.end()) return known->second;
  bool passed = scan_statements(st, callee, nullptr);
  st.result[callee] = passed;
  return passed;
}

// The calls of a tree in the order the scan meets them (a call before its operands).
void calls_of(const cg_node *n, std::vector<const cg_symbol *> &callees) {
  if (!n) return;
  if (n->op == OP_CALL) callees.push_back(named_callee(n));
  for (const cg_node *a : n->args) calls_of(a, callees);
  if (!arity(n->op)) return;
  calls_of(n->left, callees);
  if (arity(n->op) == D_BINARY) calls_of(n->right, callees);
}

// Whether every call of the statement lets the scan go on. The callees are read before
// their statements are: reading those may make the caller's trees again (funcpass.h).
bool calls_pass(scan_state &st, const cg_node *statement) {
  std::vector<const cg_symbol *> callees;
  calls_of(statement, callees);
  for (const cg_symbol *callee : callees)
    if (!plain_call(st, callee)) return false;
  return true;
}

// Objects of the global list used as the left operand of a binary operator other than
// "=" are marked.
void mark_other_uses(scan_state &st, cg_node *n) {
  if (!n) return;
  if (arity(n->op) == D_BINARY && n->op != OP_ASSIGN && n->left && n->left->op == OP_ID &&
      st.globals.count(n->left->sym))
    n->left->sym->flags2 |= S2_NOT_START_VALUE;
  for (cg_node *a : n->args) mark_other_uses(st, a);
  if (!arity(n->op)) return;
  mark_other_uses(st, n->left);
  if (arity(n->op) == D_BINARY) mark_other_uses(st, n->right);
}

bool takes_start_value(const cg_symbol *s) {
  cg_type *t = strip_qualifiers(s->type);
  return t && t->kind != TK_ARRAY && !(s->flags2 & S2_NOT_START_VALUE);
}

// True when every statement passes (the scan did not stop inside the function).
bool scan_statements(scan_state &st, const cg_symbol *function, std::vector<cg_symbol *> *assigned) {
  st.open.insert(function);
  bool labelled = false, passed = true;
  // The statement is taken again by its number after its calls were followed.
  for (size_t i = 0; i < st.statements(function).size(); i++) {
    if (!st.statements(function)[i]) continue;
    if (st.statements(function)[i]->op == OP_JUMP_IF || !calls_pass(st, st.statements(function)[i])) {
      passed = false;
      break;
    }
    cg_node *n = st.statements(function)[i];
    if (n->op == OP_LABEL || n->op == OP_LABEL_E) labelled = true;
    mark_other_uses(st, n);
    if (!assigned || n->op != OP_ASSIGN || !n->left || n->left->op != OP_ID) continue;
    cg_symbol *s = n->left->sym;
    if (!st.globals.count(s) || !takes_start_value(s)) continue;
    // clearing at start-up gave it that value already
    if (!labelled && is_zero(n->right)) continue;
    if (std::find(assigned->begin(), assigned->end(), s) == assigned->end()) assigned->push_back(s);
  }
  st.open.erase(function);
  return passed;
}

}  // namespace

std::vector<cg_symbol *> scan_main_start(const cg_symbol *main_function, const std::vector<cg_symbol *> &globals,
                                         const statements_of &statements) {
  std::vector<cg_symbol *> assigned;
  if (!main_function || !main_function->fn().func) return assigned;
  std::set<const cg_symbol *> global_set(globals.begin(), globals.end());
  scan_state st{global_set, statements, {}, {}};
  scan_statements(st, main_function, &assigned);
  return assigned;
}

namespace {

// An object that the hardware or an interrupt sees: a write to one may enable an
// interrupt, whose code could then read anything.
bool outside_visible(const cg_symbol *s) {
  return s && ((s->flags & SF_ABSOLUTE) || (type_qualifiers(s->type) & Q_VOLATILE));
}

const cg_symbol *written_object(const cg_node *n) {
  while (n && (n->op == OP_MEMBER || n->op == OP_BITFIELD || n->op == OP_CONV)) n = n->left;
  return n && n->op == OP_ID ? n->sym : nullptr;
}

// What a tree does, read at once: the lists of a function's statements stay valid only
// until another function's are asked for, so the callees are followed afterwards.
struct tree_uses {
  std::set<const cg_symbol *> names;      // the objects it names
  std::vector<const cg_symbol *> callees; // the functions it calls by name
  bool ends = false;  // reads through a pointer, calls through one or code without a body,
                      // holds inline assembly or writes what the hardware sees
};

void gather(const cg_node *n, tree_uses &u) {
  if (!n || u.ends) return;
  if (n->op == OP_DEREF || n->op == OP_ASM || (stores_to_left(n->op) && outside_visible(written_object(n->left)))) {
    u.ends = true;
    return;
  }
  if (n->op == OP_ID && n->sym) u.names.insert(n->sym);
  if (n->op == OP_CALL) {
    const cg_symbol *callee = named_callee(n);
    if (!callee || !callee->fn().func) {
      u.ends = true;
      return;
    }
    u.callees.push_back(callee);
  }
  for (const cg_node *a : n->args) gather(a, u);
  if (!arity(n->op)) return;
  gather(n->left, u);
  if (arity(n->op) == D_BINARY) gather(n->right, u);
}

// One of main's first statements: what it reads, and the object it then stores.
struct leading_statement {
  tree_uses reads;
  const cg_symbol *stored = nullptr;
};

// Which objects code may read before main stores them. Only main's first statements,
// run once in their order before any jump, are followed; every object a called function
// (or what it calls) names counts as read at the call. Reading through a pointer, a call
// through one or of code without a body, a recursive call, inline assembly and a write
// that the hardware sees end the following: what comes after may read anything.
struct first_store_walk {
  const statements_of &statements;
  std::map<const cg_symbol *, tree_uses> own;  // per function, its statements together
  std::set<const cg_symbol *> stored, read_first;

  const tree_uses &uses_of(const cg_symbol *f) {
    auto it = own.find(f);
    if (it != own.end()) return it->second;
    tree_uses u;
    for (size_t i = 0; i < statements(f).size() && !u.ends; i++) gather(statements(f)[i], u);
    return own.emplace(f, std::move(u)).first->second;
  }

  // Everything the function and its callees name; false when one of them ends the walk.
  bool reach(const cg_symbol *f, std::set<const cg_symbol *> &open, std::set<const cg_symbol *> &done,
             std::set<const cg_symbol *> &out) {
    if (open.count(f)) return false;
    if (done.count(f)) return true;
    open.insert(f);
    tree_uses u = uses_of(f);
    bool ok = !u.ends;
    for (const cg_symbol *c : u.callees)
      if (ok) ok = reach(c, open, done, out);
    open.erase(f);
    done.insert(f);
    out.insert(u.names.begin(), u.names.end());
    return ok;
  }

  // main's first statements up to the first that is not a plain expression.
  std::vector<leading_statement> leading(const cg_symbol *main_function) {
    std::vector<leading_statement> list;
    for (size_t i = 0; i < statements(main_function).size(); i++) {
      const cg_node *n = statements(main_function)[i];
      if (!n || n->op == OP_LABEL || n->op == OP_LABEL_E) continue;
      if (dope[n->op] & D_CONTROL && n->op != OP_CALL) break;
      // only a store of the whole object leaves nothing of it for the clearing to give
      bool store = n->op == OP_ASSIGN && n->left && n->left->op == OP_ID && n->left->sym &&
                   node_size(n->left) == type_size(n->left->sym->type);
      if (store && outside_visible(n->left->sym)) break;
      leading_statement l;
      gather(store ? n->right : n, l.reads);
      if (l.reads.ends) break;
      if (store) l.stored = n->left->sym;
      list.push_back(std::move(l));
    }
    return list;
  }

  void walk_main(const cg_symbol *main_function) {
    for (const leading_statement &l : leading(main_function)) {
      std::set<const cg_symbol *> seen = l.reads.names, open{main_function}, done;
      for (const cg_symbol *c : l.reads.callees)
        if (!reach(c, open, done, seen)) return;
      for (const cg_symbol *s : seen)
        if (!stored.count(s)) read_first.insert(s);
      if (l.stored) stored.insert(l.stored);
    }
  }
};

}  // namespace

std::vector<cg_symbol *> main_stores_first(const cg_symbol *main_function, const std::vector<cg_symbol *> &assigned,
                                           const statements_of &statements) {
  std::vector<cg_symbol *> out;
  if (!main_function || !main_function->fn().func) return out;
  first_store_walk w{statements, {}, {}, {}};
  w.walk_main(main_function);
  for (cg_symbol *s : assigned)
    if (w.stored.count(s) && !w.read_first.count(s) && !outside_visible(s) && !symbol_is_bit(s)) out.push_back(s);
  return out;
}
