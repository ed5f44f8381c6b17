#include "blocks.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "alert.h"
#include "asmlines.h"
#include "banksel.h"
#include "callgraph.h"
#include "counters.h"
#include "dag.h"
#include "matcher.h"
#include "nodes.h"
#include "settings.h"
#include "symbols.h"
#include "types.h"

namespace {

std::unordered_set<const cg_symbol *> emptied;  // autos whose every use the rewrites took away

bool is_label(const cg_node *t) { return t->op == OP_LABEL || t->op == OP_LABEL_E; }
bool names_function(const cg_node *n) { return n && n->op == OP_ID && n->sym && is_function_type(n->sym->type); }
bool is_plain_jump(const cg_node *t) { return t->op == OP_JUMP || t->op == OP_JUMP_E; }
bool ends_block(const cg_node *t) {
  return is_plain_jump(t) || t->op == OP_JUMP_IF || t->op == OP_SWITCH || t->op == OP_RETURN;
}

// The label number a statement defines: -1 none (or a function's own label), -2 one the
// flow graph cannot name.
int64_t defined_label(const cg_node *t) {
  if (!is_label(t)) return -1;
  if (names_function(t->left)) return -1;
  if (!t->left) return -1;
  return t->left->op == OP_CONST ? t->left->value : -2;
}

// The labels a statement may jump to; false when one is not a plain number.
bool case_targets(const cg_node *n, std::vector<int32_t> &out) {
  if (!n) return true;
  if (n->op == OP_COMMA) return case_targets(n->left, out) && case_targets(n->right, out);
  if (n->op == OP_JUMP_IF) {
    if (!n->right || n->right->op != OP_CONST) return false;
    out.push_back(n->right->value);
    return true;
  }
  if (n->op == OP_CONST) {
    out.push_back(n->value);
    return true;
  }
  return false;
}

bool jump_targets(const cg_node *t, std::vector<int32_t> &out) {
  const cg_node *label = nullptr;
  if (is_plain_jump(t)) label = t->left;
  else if (t->op == OP_JUMP_IF) label = t->right;
  else if (t->op == OP_SWITCH) return case_targets(t->right, out);
  else return true;
  if (!label || label->op != OP_CONST) return false;
  out.push_back(label->value);
  return true;
}

// Control that the blocks cannot see: inline assembly anywhere, labels, jumps and
// switches below the top of a statement.
bool hidden_control(const cg_node *n, bool top) {
  if (!n) return false;
  if (n->op == OP_ASM) return true;
  if (!top && (is_label(n) || is_plain_jump(n) || n->op == OP_SWITCH)) return true;
  if (n->op == OP_SWITCH) return hidden_control(n->left, false);  // its case list is read by case_targets
  if (!top && n->op == OP_JUMP_IF) return true;
  for (const cg_node *a : n->args)
    if (hidden_control(a, false)) return true;
  return hidden_control(n->left, false) || hidden_control(n->right, false);
}

// ---- the uses of variables in one statement ----

struct occurrence {
  cg_node **slot;
  cg_symbol *var;
  bool divisor;  // inside the right operand of a division or remainder
};

struct statement_uses {
  std::vector<occurrence> reads;
  std::vector<cg_symbol *> written;  // every change, the statement's own store included
  cg_symbol *stored = nullptr;       // "v = e" at the top: v, stored after e is evaluated
  cg_symbol *updated = nullptr;      // "v op= e" at the top
  std::vector<cg_symbol *> set;      // plain stores "v = e" of a whole object, nested ones too
  std::unordered_set<const cg_symbol *> unsafe;  // used in a way the rewrites do not follow
};

// An ID leaf that stands for its whole object.
bool whole_object(const cg_node *n) {
  return n->sym && n->type && node_size(n) == type_size(n->sym->type) && !(type_qualifiers(n->type) & Q_VOLATILE);
}

void scan_place(cg_node *n, statement_uses &u, bool divisor);

void scan_value(cg_node **slot, statement_uses &u, bool divisor) {
  cg_node *n = *slot;
  if (!n) return;
  switch (n->op) {
    case OP_ID:
      if (!n->sym) return;
      if (!whole_object(n)) u.unsafe.insert(n->sym);
      u.reads.push_back({slot, n->sym, divisor});
      return;
    case OP_REG:
      if (n->sym) u.unsafe.insert(n->sym);
      return;
    case OP_ADDR:
      scan_place(n->left, u, divisor);
      return;
    default:
      break;
  }
  if (stores_to_left(n->op)) {
    if (n->left && n->left->op == OP_ID && n->left->sym) {
      if (!whole_object(n->left)) u.unsafe.insert(n->left->sym);
      else if (n->op == OP_ASSIGN) u.set.push_back(n->left->sym);
      u.written.push_back(n->left->sym);
    } else {
      scan_place(n->left, u, divisor);
    }
    scan_value(&n->right, u, divisor);
    return;
  }
  for (cg_node *&a : n->args) scan_value(&a, u, divisor);
  scan_value(&n->left, u, divisor);
  bool div = n->op == OP_DIV || n->op == OP_MOD;
  scan_value(&n->right, u, divisor || div);
}

// The operand of "&" or the destination of a store that is not a plain object: the
// objects on its path are used in place; what is read to find the place is a value.
void scan_place(cg_node *n, statement_uses &u, bool divisor) {
  if (!n) return;
  if (n->op == OP_ID || n->op == OP_REG) {
    if (n->sym) u.unsafe.insert(n->sym);
    return;
  }
  if (n->op == OP_DEREF) {
    scan_value(&n->left, u, divisor);
    return;
  }
  for (cg_node *&a : n->args) scan_value(&a, u, divisor);
  scan_place(n->left, u, divisor);
  scan_value(&n->right, u, divisor);
}

statement_uses scan_statement(cg_node *&t) {
  statement_uses u;
  scan_value(&t, u, false);
  if (t && t->left && t->left->op == OP_ID && t->left->sym) {
    if (t->op == OP_ASSIGN) u.stored = t->left->sym;
    else if (stores_to_left(t->op) && t->op != OP_POSTINC && t->op != OP_POSTDEC) u.updated = t->left->sym;
  }
  return u;
}

// Whether a statement changes v other than by its own top store.
bool changed_inside(const statement_uses &u, const cg_symbol *v) {
  size_t n = static_cast<size_t>(std::count(u.written.begin(), u.written.end(), v));
  return n > ((u.stored == v || u.updated == v) ? 1u : 0u);
}

// The variables whose value the statement reads: the plain reads, and every change other
// than a whole store (a compound assignment or an increment reads what it changes).
std::vector<cg_symbol *> values_read(const statement_uses &u) {
  std::vector<cg_symbol *> out;
  for (const occurrence &o : u.reads) out.push_back(o.var);
  for (cg_symbol *v : u.written)
    if (v != u.stored || changed_inside(u, v)) out.push_back(v);
  return out;
}

// Whether the statement only sets v: every change is a plain store of the whole object and
// nothing reads it. A store nested in a value ("r = f(m = g)") then reads nothing of m,
// though the flow passes, which cannot tell whether it runs, still count it as a use.
bool only_sets(const statement_uses &u, const cg_symbol *v) {
  for (const occurrence &o : u.reads)
    if (o.var == v) return false;
  return std::count(u.written.begin(), u.written.end(), v) == std::count(u.set.begin(), u.set.end(), v);
}

bool takes_part(const cg_symbol *s) {
  if (s->cls != CL_OBJECT || (s->storage != SK_AUTO && s->storage != SK_REGISTER)) return false;
  if (s->flags & (SF_ABSOLUTE | SF_MEMBER_COPY | SF_FRAME_AREA | SF_UNDEFINED)) return false;
  // inline assembly elsewhere may name it
  if ((s->flags2 & S2_PTR_TARGET) || referenced_from_asm(s->name)) return false;
  if (!s->rare().member_copies.empty() || !s->type || (type_qualifiers(s->type) & Q_VOLATILE)) return false;
  if (is_pointer_type(s->type) || symbol_is_bit(s)) return false;
  arith_class a = type_arith(s->type);
  int64_t size = type_size(s->type);
  return (a == AC_SIGNED || a == AC_UNSIGNED) && (size == 1 || size == 2 || size == 4);
}

// ---- sets of variables, by their index among the candidates ----

typedef std::vector<uint8_t> var_set;

struct var_index {
  std::unordered_map<const cg_symbol *, size_t> at;
  explicit var_index(const std::vector<cg_symbol *> &list) {
    for (size_t i = 0; i < list.size(); i++) at[list[i]] = i;
  }
  long find(const cg_symbol *s) const {
    auto it = at.find(s);
    return it == at.end() ? -1 : static_cast<long>(it->second);
  }
};

}  // namespace

int64_t in_type(int64_t v, const cg_type *t) {
  int64_t size = type_size(t);
  if (size >= 8) return v;
  int bits = static_cast<int>(8 * size);
  uint64_t mask = (uint64_t{1} << bits) - 1;
  uint64_t u = static_cast<uint64_t>(v) & mask;
  if (type_arith(t) == AC_SIGNED && (u >> (bits - 1)) & 1) return static_cast<int64_t>(u | ~mask);
  return static_cast<int64_t>(u);
}

namespace {

bool integer_const(const cg_node *n) {
  if (!n || n->op != OP_CONST || !n->type) return false;
  arith_class a = type_arith(n->type);
  int64_t size = type_size(n->type);
  return (a == AC_SIGNED || a == AC_UNSIGNED) && !is_pointer_type(n->type) && size >= 1 && size <= 4;
}

}  // namespace

function_blocks::~function_blocks() {
  for (cg_block *b : blocks) delete b;
  dag_free_with_nodes(graph);
}

bool make_blocks(const statement_list &statements, function_blocks &fb) {
  cg_block *open = nullptr;
  std::unordered_set<int64_t> labels;
  for (size_t i = 0; i < statements.size(); i++) {
    const cg_node *t = statements[i];
    if (!t) continue;
    std::vector<int32_t> targets;
    int64_t label = defined_label(t);
    if (label == -2 || hidden_control(t, true) || !jump_targets(t, targets)) return false;
    if (label >= 0 && !labels.insert(label).second) return false;
    if (label >= 0 || (is_label(t) && !names_function(t->left))) {
      if (open) open->end = i;
      open = nullptr;
    }
    if (!open) {
      open = new cg_block;
      open->number = fb.blocks.size();
      open->begin = i;
      open->label = label >= 0 ? static_cast<int32_t>(label) : 0;
      if (label >= 0) fb.by_label[open->label] = open;
      fb.blocks.push_back(open);
    }
    open->end = i + 1;
    if (ends_block(t)) open = nullptr;
  }
  // Every jump goes to a label of the function.
  for (const cg_node *t : statements) {
    std::vector<int32_t> targets;
    if (t) jump_targets(t, targets);
    for (int32_t l : targets)
      if (!labels.count(l)) return false;
  }
  return true;
}

namespace {

cg_block *block_of_label(const function_blocks &fb, int32_t label) {
  auto it = fb.by_label.find(label);
  return it == fb.by_label.end() ? nullptr : it->second;
}

}  // namespace

void link_blocks(const statement_list &statements, function_blocks &fb) {
  for (size_t k = 0; k < fb.blocks.size(); k++) {
    cg_block *b = fb.blocks[k];
    const cg_node *last = b->end > b->begin ? statements[b->end - 1] : nullptr;
    std::vector<int32_t> cases;
    if (last && is_plain_jump(last)) b->successor = block_of_label(fb, last->left->value);
    // a switch's case list ends in its default label (the end of the switch when it has
    // no default): it never goes on by itself
    else if (last && last->op == OP_SWITCH && case_targets(last->right, cases)) b->successor = nullptr;
    else b->successor = k + 1 < fb.blocks.size() ? fb.blocks[k + 1] : nullptr;
  }
}

void build_flow_graph(const statement_list &statements, function_blocks &fb) {
  fb.graph = dag_new();
  for (cg_block *b : fb.blocks) b->node = dag_add_node(fb.graph, b);
  for (size_t k = 0; k < fb.blocks.size(); k++) {
    cg_block *b = fb.blocks[k];
    std::vector<cg_block *> to;
    if (b->successor) to.push_back(b->successor);
    const cg_node *last = b->end > b->begin ? statements[b->end - 1] : nullptr;
    if (last && !is_plain_jump(last)) {
      std::vector<int32_t> targets;
      bool known = jump_targets(last, targets);
      for (int32_t l : targets) to.push_back(block_of_label(fb, l));
      // where a target is not a plain number, the next block may be any of them
      if (!known && k + 1 < fb.blocks.size()) to.push_back(fb.blocks[k + 1]);
    }
    for (cg_block *s : to)
      if (s && std::find(b->succs.begin(), b->succs.end(), s) == b->succs.end()) {
        b->succs.push_back(s);
        s->preds.push_back(b);
        dag_add_edge(b->node, s->node, 1, 1);
      }
  }
  if (fb.blocks.empty()) return;
  vector *reached = dag_reachable(fb.blocks.front()->node, 1, 0);
  for (uint32_t i = 0; i < vector_count(reached); i++)
    static_cast<cg_block *>(static_cast<dag_node *>(vector_get(reached, i))->data)->reached = true;
  vector_free(reached);
}

void choose_variables(const cg_symbol *function, const statement_list &statements, function_blocks &fb,
                      bool (*part)(const cg_symbol *)) {
  if (!part) part = takes_part;
  std::unordered_set<const cg_symbol *> unsafe;
  for (cg_node *t : statements) {
    if (!t) continue;
    cg_node *copy = t;
    statement_uses u = scan_statement(copy);
    unsafe.insert(u.unsafe.begin(), u.unsafe.end());
  }
  for (cg_symbol *s : function->fn().autos)
    if (part(s) && !unsafe.count(s)) fb.candidates.push_back(s);
}

namespace {

void note_use(cg_block *b, cg_symbol *v, int32_t at, uint32_t flag) {
  block_var &r = b->vars[v];
  r.var = v;
  if (r.first < 0) r.first = at;
  r.last = at;
  r.uses++;
  if ((flag & BV_READ) && !(r.flags & (BV_WRITTEN | BV_UPDATED))) r.flags |= BV_READ_FIRST;
  r.flags |= flag;
}

}  // namespace

void compute_block_uses(const statement_list &statements, function_blocks &fb) {
  var_index index(fb.candidates);
  size_t nv = fb.candidates.size(), nb = fb.blocks.size();
  std::vector<var_set> use(nb, var_set(nv, 0)), def(nb, var_set(nv, 0));
  for (size_t k = 0; k < nb; k++) {
    cg_block *b = fb.blocks[k];
    b->vars.clear();
    for (cg_symbol *v : fb.candidates) b->vars[v].var = v;
    for (size_t i = b->begin; i < b->end; i++) {
      cg_node *t = statements[i];
      if (!t) continue;
      statement_uses u = scan_statement(t);
      int32_t at = static_cast<int32_t>(i - b->begin);
      auto read = [&](cg_symbol *v) {
        long j = index.find(v);
        if (j < 0) return;
        note_use(b, v, at, BV_READ);
        if (!def[k][j]) use[k][j] = 1;
      };
      for (cg_symbol *v : values_read(u)) read(v);
      for (cg_symbol *v : u.written) {
        long j = index.find(v);
        if (j < 0) continue;
        bool whole = v == u.stored && !changed_inside(u, v);
        note_use(b, v, at, whole ? BV_WRITTEN : BV_UPDATED);
        if (whole) def[k][j] = 1;
      }
    }
  }
  std::vector<var_set> &live_in = fb.live_in, &live_out = fb.live_out;
  live_in.assign(nb, var_set(nv, 0));
  live_out.assign(nb, var_set(nv, 0));
  for (bool again = true; again;) {
    again = false;
    for (size_t k = nb; k-- > 0;) {
      cg_block *b = fb.blocks[k];
      var_set out(nv, 0);
      for (const cg_block *s : b->succs)
        for (size_t j = 0; j < nv; j++) out[j] |= live_in[s->number][j];
      var_set in(nv, 0);
      for (size_t j = 0; j < nv; j++) in[j] = use[k][j] | (out[j] & !def[k][j]);
      if (in != live_in[k] || out != live_out[k]) again = true;
      live_in[k] = in;
      live_out[k] = out;
    }
  }
  for (size_t k = 0; k < nb; k++)
    for (size_t j = 0; j < nv; j++) {
      block_var &r = fb.blocks[k]->vars[fb.candidates[j]];
      if (live_in[k][j]) r.flags2 |= BV2_LIVE_IN;
      if (live_out[k][j]) r.flags2 |= BV2_LIVE_OUT;
    }
}

variable_lives statement_lives(const statement_list &statements, const function_blocks &fb) {
  var_index index(fb.candidates);
  size_t nv = fb.candidates.size(), ns = statements.size();
  variable_lives out;
  for (auto *v : {&out.before, &out.after, &out.uses, &out.writes}) v->assign(ns, var_set(nv, 0));
  std::vector<bool> covered(ns, false);
  for (size_t k = 0; k < fb.blocks.size(); k++) {
    const cg_block *b = fb.blocks[k];
    var_set live = fb.live_out[k];
    for (size_t i = b->end; i-- > b->begin;) {
      covered[i] = true;
      out.after[i] = live;
      cg_node *t = statements[i];
      if (t) {
        statement_uses u = scan_statement(t);
        auto count = [&](const cg_symbol *v) {
          long j = index.find(v);
          if (j >= 0 && out.uses[i][static_cast<size_t>(j)] < 255) out.uses[i][static_cast<size_t>(j)]++;
        };
        std::vector<cg_symbol *> read = values_read(u);
        for (cg_symbol *v : read) count(v);
        for (cg_symbol *v : u.written) {
          count(v);
          long j = index.find(v);
          if (j < 0) continue;
          out.writes[i][static_cast<size_t>(j)] = 1;
          // a whole store ends the value that lived before it
          if (v == u.stored && !changed_inside(u, v)) live[static_cast<size_t>(j)] = 0;
        }
        for (cg_symbol *v : read) {
          long j = index.find(v);
          if (j >= 0) live[static_cast<size_t>(j)] = 1;
        }
      }
      out.before[i] = live;
    }
  }
  // statements that no block holds: nothing flows through them
  for (size_t i = 0; i < ns; i++)
    if (!covered[i]) out.before[i] = out.after[i];
  return out;
}

void report_reads_before_stores(const statement_list &statements, function_blocks &fb) {
  var_index index(fb.candidates);
  size_t nv = fb.candidates.size(), nb = fb.blocks.size();
  // Per block: the variables that some path from the entry reaches unstored.
  std::vector<var_set> in(nb, var_set(nv, 0)), out(nb, var_set(nv, 0));
  std::vector<var_set> kills(nb, var_set(nv, 0));
  for (size_t k = 0; k < nb; k++)
    for (const auto &[v, r] : fb.blocks[k]->vars)
      if (r.flags & (BV_WRITTEN | BV_UPDATED)) kills[k][static_cast<size_t>(index.find(v))] = 1;
  for (bool again = true; again;) {
    again = false;
    for (size_t k = 0; k < nb; k++) {
      const cg_block *b = fb.blocks[k];
      if (!b->reached) continue;
      var_set now(nv, k == 0 ? 1 : 0);
      for (const cg_block *p : b->preds)
        if (p->reached)
          for (size_t j = 0; j < nv; j++) now[j] |= out[p->number][j];
      var_set after(nv, 0);
      for (size_t j = 0; j < nv; j++) after[j] = now[j] & !kills[k][j];
      if (now != in[k] || after != out[k]) again = true;
      in[k] = now;
      out[k] = after;
    }
  }
  std::unordered_set<const cg_symbol *> reported;
  for (size_t k = 0; k < nb; k++) {
    const cg_block *b = fb.blocks[k];
    if (!b->reached) continue;
    var_set unset = in[k];
    for (size_t i = b->begin; i < b->end; i++) {
      cg_node *t = statements[i];
      if (!t) continue;
      statement_uses u = scan_statement(t);
      for (cg_symbol *v : values_read(u)) {
        long j = index.find(v);
        if (j < 0 || !unset[static_cast<size_t>(j)] || (v->flags & SF_MADE_UP) || (v->flags2 & S2_REWRITE_TEMP)) continue;
        if (only_sets(u, v)) continue;
        if (!reported.insert(v).second) continue;
        set_current_line(t);
        message_once(748, symbol_c_name(v).c_str());
      }
      for (cg_symbol *v : u.written) {
        long j = index.find(v);
        if (j >= 0) unset[static_cast<size_t>(j)] = 0;
      }
    }
  }
}

namespace {

// What is known of a variable's value: nothing yet (no path has arrived), one constant,
// or several values.
enum known_kind : uint8_t { KNOWN_NONE = 0, KNOWN_CONST = 1, KNOWN_VARIES = 2 };
struct known {
  known_kind kind = KNOWN_NONE;
  int64_t value = 0;
  bool operator==(const known &o) const { return kind == o.kind && (kind != KNOWN_CONST || value == o.value); }
};
typedef std::vector<known> known_state;

known meet(const known &a, const known &b) {
  if (a.kind == KNOWN_NONE) return b;
  if (b.kind == KNOWN_NONE) return a;
  if (a.kind == KNOWN_CONST && b.kind == KNOWN_CONST && a.value == b.value) return a;
  return {KNOWN_VARIES, 0};
}

bool same_integer_type(const cg_type *a, const cg_type *b) {
  return a && b && type_size(a) == type_size(b) && type_arith(a) == type_arith(b) && !is_pointer_type(b);
}

// "v op= e" with v holding c becomes "v = c op e".
bool rewrite_compound(cg_node *t, int64_t c) {
  int32_t op = plain_form(t->op);
  cg_node *v = t->left, *e = t->right;
  if (op == OP_NONE || !e || !e->type) return false;
  bool shift = op == OP_SHL || op == OP_SHR;
  arith_class a = type_arith(e->type);
  if (shift ? (a != AC_SIGNED && a != AC_UNSIGNED) : !same_integer_type(v->type, e->type)) return false;
  // a constant divisor of 0 or -1 is the source's own: its message stays with it
  if ((op == OP_DIV || op == OP_MOD) && integer_const(e) && (e->value == 0 || e->value == -1)) return false;
  // a step of one is done in place by one instruction, cheaper than storing the sum while
  // the store before it stays for the other paths
  if ((op == OP_ADD || op == OP_SUB) && integer_const(e) && e->value == 1) return false;
  cg_node *combined = new_node(op);
  combined->left = make_const_of_type(static_cast<int32_t>(c), v->type);
  combined->right = e;
  combined->type = v->type;
  combined->line = t->line;
  combined->file = t->file;
  t->op = OP_ASSIGN;
  t->right = combined;
  return true;
}

// One statement: with `apply`, known reads become constants and a compound assignment of
// a known variable a plain one; the state becomes the state after the statement.
bool pass_statement(cg_node *&t, known_state &state, const var_index &index, bool apply) {
  statement_uses u = scan_statement(t);
  bool changed = false;
  if (apply) {
    for (const occurrence &o : u.reads) {
      long j = index.find(o.var);
      if (j < 0 || state[static_cast<size_t>(j)].kind != KNOWN_CONST || changed_inside(u, o.var) ||
          o.var == u.updated)
        continue;
      cg_node *leaf = *o.slot;
      int64_t value = in_type(state[static_cast<size_t>(j)].value, leaf->type);
      // a divisor that folding would refuse stays a read: the division happens at run time
      if (o.divisor && (value == 0 || value == -1)) continue;
      cg_node *c = make_const_of_type(static_cast<int32_t>(value), leaf->type);
      c->line = leaf->line;
      c->file = leaf->file;
      free_tree(leaf);
      *o.slot = c;
      changed = true;
    }
    if (u.updated) {
      long j = index.find(u.updated);
      if (j >= 0 && state[static_cast<size_t>(j)].kind == KNOWN_CONST && !changed_inside(u, u.updated) &&
          rewrite_compound(t, state[static_cast<size_t>(j)].value))
        changed = true;
    }
  }
  for (cg_symbol *v : u.written) {
    long j = index.find(v);
    if (j < 0) continue;
    known after{KNOWN_VARIES, 0};
    if (v == u.stored && !changed_inside(u, v)) {
      const cg_node *e = t->right;
      if (integer_const(e)) {
        after = {KNOWN_CONST, in_type(in_type(e->value, e->type), v->type)};
      } else if (e && e->op == OP_ID && whole_object(e) && e->type && same_integer_type(e->type, v->type)) {
        long from = index.find(e->sym);
        if (from >= 0 && state[static_cast<size_t>(from)].kind == KNOWN_CONST && !changed_inside(u, e->sym))
          after = {KNOWN_CONST, in_type(state[static_cast<size_t>(from)].value, v->type)};
      }
    }
    state[static_cast<size_t>(j)] = after;
  }
  return changed;
}

}  // namespace

bool propagate_constants(statement_list &statements, function_blocks &fb, std::vector<bool> &changed) {
  var_index index(fb.candidates);
  size_t nv = fb.candidates.size(), nb = fb.blocks.size();
  std::vector<known_state> in(nb, known_state(nv)), out(nb, known_state(nv));
  // At the entry nothing is known of the autos.
  known_state entry(nv, known{KNOWN_VARIES, 0});
  // Each variable changes between three states only: the passes end.
  size_t limit = 3 * (nv + 1) * (nb + 1) + 8;
  for (bool again = true; again && limit-- > 0;) {
    again = false;
    for (size_t k = 0; k < nb; k++) {
      const cg_block *b = fb.blocks[k];
      if (!b->reached) continue;
      known_state now = k == 0 ? entry : known_state(nv);
      for (const cg_block *p : b->preds)
        if (p->reached) {
          const known_state &o = out[p->number];
          for (size_t j = 0; j < nv; j++) now[j] = meet(now[j], o[j]);
        }
      known_state state = now;
      for (size_t i = b->begin; i < b->end; i++)
        if (statements[i]) pass_statement(statements[i], state, index, false);
      if (!(now == in[k]) || !(state == out[k])) again = true;
      in[k] = now;
      out[k] = state;
    }
  }
  if (limit == static_cast<size_t>(-1)) return false;  // not settled: nothing is rewritten
  bool any = false;
  for (size_t k = 0; k < nb; k++) {
    const cg_block *b = fb.blocks[k];
    if (!b->reached) continue;
    known_state state = in[k];
    for (size_t i = b->begin; i < b->end; i++)
      if (statements[i] && pass_statement(statements[i], state, index, true)) {
        changed[i] = true;
        any = true;
      }
  }
  return any;
}

namespace {

// An expression whose evaluation does nothing but compute its value.
bool pure_value(const cg_node *n) {
  if (!n) return true;
  switch (n->op) {
    case OP_CONST: case OP_FCONST: case OP_TYPE:
      return true;
    case OP_ID:
      return n->sym && !(n->sym->flags & (SF_ABSOLUTE | SF_UNDEFINED)) && whole_object(n) &&
             !(type_qualifiers(n->sym->type) & Q_VOLATILE) && !is_function_type(n->sym->type);
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV: case OP_MOD: case OP_AND: case OP_OR: case OP_XOR:
    case OP_SHL: case OP_SHR: case OP_NEG: case OP_COMPL: case OP_NOT: case OP_EQ: case OP_NE: case OP_LT:
    case OP_LE: case OP_GT: case OP_GE: case OP_CONV: case OP_UPLUS:
      return n->args.empty() && pure_value(n->left) && pure_value(n->right);
    default:
      return false;
  }
}

}  // namespace

bool remove_dead_stores(statement_list &statements, function_blocks &fb, std::vector<bool> &dropped) {
  var_index index(fb.candidates);
  bool any = false;
  for (size_t k = 0; k < fb.blocks.size(); k++) {
    const cg_block *b = fb.blocks[k];
    if (!b->reached) continue;
    var_set live = fb.live_out[k];
    for (size_t i = b->end; i-- > b->begin;) {
      if (!statements[i] || dropped[i]) continue;
      statement_uses u = scan_statement(statements[i]);
      long stored = u.stored && !changed_inside(u, u.stored) ? index.find(u.stored) : -1;
      if (stored >= 0) {
        if (!live[static_cast<size_t>(stored)] && pure_value(statements[i]->right)) {
          dropped[i] = true;
          any = true;
          continue;
        }
        live[static_cast<size_t>(stored)] = 0;
      }
      for (const occurrence &o : u.reads) {
        long j = index.find(o.var);
        if (j >= 0) live[static_cast<size_t>(j)] = 1;
      }
      for (cg_symbol *v : u.written) {
        long j = index.find(v);
        if (j >= 0 && static_cast<long>(j) != stored) live[static_cast<size_t>(j)] = 1;  // updated: read as well
      }
    }
  }
  return any;
}

namespace {

// The statements again, the dropped ones left out (their comments go to the statement
// that follows) and the changed ones lowered and split again.
statement_list relower(statement_list &statements, const std::vector<bool> &changed, const std::vector<bool> &dropped,
                       bool rewritten) {
  statement_list out;
  std::string comment;
  // What lowering says of the constants the rewrites made is not the source's business.
  warning_control(0, WC_PUSH);
  warning_control(0, WC_HIDE_WARNINGS);
  for (size_t i = 0; i < statements.size(); i++) {
    cg_node *t = statements[i];
    if (!t) continue;
    if (dropped[i]) {
      comment += t->comment;
      free_tree(t);
      continue;
    }
    if (!comment.empty()) {
      t->comment = comment + t->comment;
      comment.clear();
    }
    if (changed[i]) add_statement(rewritten ? rewrite_to_fixpoint(lower_tree(t)) : lower_tree(t), out);
    else out.push_back(t);
  }
  warning_control(0, WC_POP);
  if (!comment.empty() && !out.empty()) out.back()->comment += comment;
  statements.clear();
  return out;
}

// Every object that some statement names.
void note_named(const statement_list &statements, std::unordered_set<const cg_symbol *> &named) {
  for (cg_node *t : statements) {
    if (!t) continue;
    cg_node *copy = t;
    statement_uses u = scan_statement(copy);
    for (const occurrence &o : u.reads) named.insert(o.var);
    for (cg_symbol *v : u.written) named.insert(v);
  }
}

// The label a plain jump goes to (-1 when not a plain number).
int64_t plain_jump_target(const cg_node *t) {
  return is_plain_jump(t) && t->left && t->left->op == OP_CONST ? t->left->value : -1;
}

// Jumps that nothing reaches (after a plain jump, before the next label) and plain jumps
// to the label that follows them go: a loop whose first test the constants decided leaves
// both ("goto body; goto end; body:").
void drop_idle_jumps(statement_list &statements) {
  std::vector<cg_node *> kept;
  for (size_t i = 0; i < statements.size(); i++) {
    cg_node *t = statements[i];
    bool after_jump = !kept.empty() && is_plain_jump(kept.back());
    bool unreachable = after_jump && (is_plain_jump(t) || t->op == OP_JUMP_IF);
    int64_t to = plain_jump_target(t);
    bool to_next = false;
    for (size_t j = i + 1; to >= 0 && j < statements.size() && is_label(statements[j]); j++)
      if (defined_label(statements[j]) == to) to_next = true;
    if (unreachable || to_next) {
      free_tree(t);
      continue;
    }
    kept.push_back(t);
  }
  statements.assign(kept.begin(), kept.end());
}

}  // namespace

bool optimised_away(const cg_symbol *s) { return emptied.count(s) != 0; }

void optimise_function_statements(cg_symbol *f, statement_list &statements, bool rewritten) {
  if ((f->flags2 & S2_REENTRANT) || printf_scan_mode) return;
  cg_symbol *saved_function = cur_function;
  int32_t saved_level = cur_code_level;
  cur_function = f;
  cur_code_level = code_level_of(f);
  std::unordered_set<const cg_symbol *> named_before;
  // Each round can only turn reads into constants, drop stores and count counters down
  // (which leaves nothing for the next to count); a few settle it.
  for (int round = 0; round < 8; round++) {
    function_blocks fb;
    if (!make_blocks(statements, fb)) break;
    link_blocks(statements, fb);
    build_flow_graph(statements, fb);
    choose_variables(f, statements, fb);
    if (fb.candidates.empty()) break;
    compute_block_uses(statements, fb);
    if (round == 0) {
      if (!(f->flags & SF_LIBRARY)) report_reads_before_stores(statements, fb);
      note_named(statements, named_before);
    }
    if (opt_word & OPTW_PLAIN) break;
    std::vector<bool> changed(statements.size(), false), dropped(statements.size(), false);
    bool any = propagate_constants(statements, fb, changed);
    any |= remove_dead_stores(statements, fb, dropped);
    // counters are counted down once the constants are settled: a loop whose first test
    // they decide has lost that test, which a count down could not fold
    if (!any && !count_down_counters(statements, fb, changed)) break;
    statements = relower(statements, changed, dropped, rewritten);
  }
  if (!(opt_word & OPTW_PLAIN)) drop_idle_jumps(statements);
  // An auto that the rewrites left unnamed was used all the same.
  std::unordered_set<const cg_symbol *> named_after;
  note_named(statements, named_after);
  for (const cg_symbol *s : named_before)
    if (!named_after.count(s)) emptied.insert(s);
  cur_function = saved_function;
  cur_code_level = saved_level;
}
