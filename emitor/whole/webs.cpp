/*
 * Builds each statement's control flow from the function's blocks, then picks, for one variable,
 * the statements where it stays in its register. make_statement_flow links each statement to the
 * next one in its block, and a block's last statement to the first statement of each non-empty
 * successor block. plan_web starts from the busy statements whose register is free, and
 * shrink_to_fit drops statements until every load and store can sit between statements.
 * changed_after then marks where the register may differ from memory, and loads and stores go at
 * the web's entries and live exits. web_weight scores the result.
 */
#include "webs.h"

#include <algorithm>

#include "nodes.h"

namespace {

bool is_label(const cg_node *t) { return t && (t->op == OP_LABEL || t->op == OP_LABEL_E); }

bool leaves_by_jump(const cg_node *t) {
  if (!t) return false;
  switch (t->op) {
    case OP_JUMP: case OP_JUMP_E: case OP_JUMP_IF: case OP_SWITCH: case OP_RETURN:
      return true;
    default:
      return false;
  }
}

void add_edge(statement_flow &flow, size_t from, size_t to) {
  std::vector<size_t> &s = flow.succs[from];
  // A repeated edge is skipped before either list changes, so succs and preds both stay free of
  // duplicates.
  if (std::find(s.begin(), s.end(), to) != s.end()) return;
  s.push_back(to);
  flow.preds[to].push_back(from);
}

// Whether some edge from p leaves the web to a statement where the value is live.
bool leaves_live(const statement_flow &flow, const variable_lives &lives, size_t var,
                 const std::vector<uint8_t> &held, size_t p) {
  for (size_t q : flow.succs[p])
    if (!held[q] && lives.before[q][var]) return true;
  return false;
}

bool enters_from_outside(const statement_flow &flow, const std::vector<uint8_t> &held, size_t j) {
  for (size_t p : flow.preds[j])
    if (!held[p]) return true;
  return false;
}

// Drops from the web the statements where a load or a store could not go between
// statements, until none is left.
void shrink_to_fit(const statement_flow &flow, const variable_lives &lives, size_t var, std::vector<uint8_t> &held) {
  // Dropping one statement can turn a neighbour into an outside entry or a live exit, so the scan
  // repeats until a pass drops nothing.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < held.size(); i++) {
      if (!held[i]) continue;
      // A live value that enters a join from outside would need its load on that one edge, so the
      // statement leaves the web.
      bool entry_joins = lives.before[i][var] && enters_from_outside(flow, held, i) &&
                         (flow.label[i] || flow.preds[i].size() > 1);
      // A jump that writes the variable cannot store before itself, and a store after it would not
      // run on its jump edge, so it leaves the web when any edge goes out live.
      bool jump_changes = flow.jump[i] && lives.writes[i][var] && leaves_live(flow, lives, var, held, i);
      if (entry_joins || jump_changes) {
        held[i] = 0;
        again = true;
      }
    }
  }
}

// Per statement of the web: whether the register may differ from memory after it (the
// web changed the variable since it was loaded).
std::vector<uint8_t> changed_after(const statement_flow &flow, const variable_lives &lives, size_t var,
                                   const std::vector<uint8_t> &held) {
  std::vector<uint8_t> dirty(held.size(), 0);
  // This is a forward fixed point: a statement is dirty when it writes the variable or a held
  // predecessor is dirty. An entry from outside starts clean, since the register was just loaded.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < held.size(); i++) {
      if (!held[i] || dirty[i]) continue;
      bool d = lives.writes[i][var] != 0;
      for (size_t p : flow.preds[i]) d = d || (held[p] && dirty[p]);
      if (d) {
        dirty[i] = 1;
        again = true;
      }
    }
  }
  return dirty;
}

}  // namespace

statement_flow make_statement_flow(const statement_list &statements, const function_blocks &fb) {
  size_t n = statements.size();
  statement_flow flow;
  flow.succs.assign(n, {});
  flow.preds.assign(n, {});
  flow.label.assign(n, 0);
  flow.jump.assign(n, 0);
  for (size_t i = 0; i < n; i++) {
    flow.label[i] = is_label(statements[i]);
    flow.jump[i] = leaves_by_jump(statements[i]);
  }
  for (const cg_block *b : fb.blocks) {
    // An empty block has no statement to link, and its own successors are not followed through it.
    if (b->end <= b->begin) continue;
    for (size_t i = b->begin; i + 1 < b->end; i++) add_edge(flow, i, i + 1);
    size_t last = b->end - 1;
    // A return gets no edges to its block's successors, so no store is planned after it.
    if (statements[last] && statements[last]->op == OP_RETURN) continue;
    for (const cg_block *s : b->succs)
      if (s->end > s->begin) add_edge(flow, last, s->begin);
  }
  return flow;
}

web_plan plan_web(const statement_flow &flow, const variable_lives &lives, size_t var,
                  const std::vector<uint8_t> &free) {
  size_t n = free.size();
  web_plan web;
  web.held.assign(n, 0);
  bool all = true;
  for (size_t i = 0; i < n; i++) {
    if (!lives.busy(i, var)) continue;
    // Only busy statements can join, and only where the register is free; all notes whether every
    // busy one did.
    web.held[i] = free[i];
    all = all && free[i];
  }
  shrink_to_fit(flow, lives, var, web.held);
  std::vector<uint8_t> dirty = changed_after(flow, lives, var, web.held);
  for (size_t i = 0; i < n; i++) {
    if (!web.held[i]) continue;
    web.uses += lives.uses[i][var];
    if (lives.before[i][var] && enters_from_outside(flow, web.held, i)) web.loads.push_back(i);
    if (dirty[i] && leaves_live(flow, lives, var, web.held, i))
      (flow.jump[i] ? web.stores_before : web.stores_after).push_back(i);
    all = all && web.held[i];
  }
  for (size_t i = 0; i < n && all; i++)
    if (lives.busy(i, var) && !web.held[i]) all = false;
  // whole needs every busy statement held and no load or store, so the variable never needs its
  // memory home.
  web.whole = all && web.moves() == 0;
  return web;
}

int64_t web_weight(const web_plan &web, int64_t register_size) {
  // For example, 5 uses, 2 moves and a 2-byte register give (5 - 2) * 2 = 6. More moves than uses
  // give a negative weight.
  if (web.uses <= 1) return 0;
  return (static_cast<int64_t>(web.uses) - static_cast<int64_t>(web.moves())) * register_size;
}
