#include "regalloc.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "asmlines.h"
#include "bitset.h"
#include "blocks.h"
#include "nodes.h"
#include "reg.h"
#include "settings.h"
#include "symbols.h"
#include "target.h"
#include "types.h"
#include "writer.h"

namespace {

struct allocation {
  cg_symbol *var = nullptr;
  int32_t reg = 0;
  cg_symbol *place = nullptr;       // the symbol the statements name instead: the register's bytes
  size_t first = SIZE_MAX;          // the number of the first statement that names it
  std::vector<size_t> busy;         // the statements where the register is the variable's
};

std::unordered_map<const cg_symbol *, std::vector<allocation>> allocations;  // per function
std::unordered_set<const cg_symbol *> held;
std::unordered_map<const cg_symbol *, cg_symbol *> places;  // per variable, made once

// The byte of btemp where a register of the temporaries' classes begins.
int32_t first_temp_byte(int32_t reg) {
  const regset *set = regset_of_reg(reg);
  for (int32_t b = REG_BTEMP0; b <= REG_BTEMP3; b++)
    if (bitset_has(set, static_cast<uint32_t>(b))) return b - REG_BTEMP0;
  return -1;
}

// The register's bytes as an object of the variable's type in common memory: code reaches
// it without a bank selection, and the tracked state follows it like any object.
cg_symbol *place_of(cg_symbol *var, int32_t reg, cg_region *common) {
  cg_symbol *&p = places[var];
  if (!p) p = cg_new_symbol();
  p->name = "(btemp+" + std::to_string(first_temp_byte(reg)) + ")";
  p->c_name = p->name;
  p->type = var->type;
  p->cls = var->cls;
  p->storage = SK_EXTERN;
  p->flags |= SF_MADE_UP;
  p->region = common;
  p->address = 0;
  return p;
}

void rename_in(cg_node *n, const cg_symbol *from, cg_symbol *to) {
  if (!n) return;
  if (n->op == OP_ID && n->sym == from) n->sym = to;
  for (cg_node *a : n->args) rename_in(a, from, to);
  rename_in(n->left, from, to);
  rename_in(n->right, from, to);
}

void rename_everywhere(statement_list &statements, const cg_symbol *from, cg_symbol *to) {
  for (cg_node *s : statements) rename_in(s, from, to);
}


void free_sets(std::vector<bitset *> &sets) {
  for (bitset *s : sets) bitset_free(s);
  sets.clear();
}

// Whether the code touches the allocation's register where the variable lives in it.
bool clashes(const allocation &a, const std::vector<bitset *> &regs) {
  const regset *mine = regset_of_reg(a.reg);
  for (size_t i : a.busy)
    if (i < regs.size() && bitset_intersects(regs[i], mine)) return true;
  return false;
}

// The statements name the variables again, as they did before the function's last
// allocation.
void undo_allocations(const cg_symbol *f, statement_list &statements) {
  auto it = allocations.find(f);
  if (it == allocations.end()) return;
  for (allocation &a : it->second) {
    rename_everywhere(statements, a.place, a.var);
    held.erase(a.var);
    a.var->reg = 0;
  }
  allocations.erase(it);
}

struct candidate {
  size_t index;
  cg_symbol *var;
  uint32_t uses;
  int64_t weight;
};

// The variables worth a register, heaviest first: a use of a byte saves about a word.
std::vector<candidate> weigh(const function_blocks &fb, const std::vector<uint32_t> &uses) {
  std::vector<candidate> out;
  for (size_t j = 0; j < fb.candidates.size(); j++) {
    cg_symbol *v = fb.candidates[j];
    int64_t size = type_size(v->type);
    // one use is the store that puts the value down wherever the variable lives
    int64_t weight = (static_cast<int64_t>(uses[j]) - 1) * (size < 4 ? size : 0);
    if (weight >= 1) out.push_back({j, v, uses[j], weight});
  }
  std::stable_sort(out.begin(), out.end(), [](const candidate &a, const candidate &b) {
    if (a.weight != b.weight) return a.weight > b.weight;
    return a.uses > b.uses;
  });
  return out;
}

size_t first_naming(const statement_list &statements, const std::vector<std::vector<uint8_t>> &busy, size_t j) {
  for (size_t i = 0; i < statements.size(); i++)
    if (j < busy[i].size() && busy[i][j]) return i;
  return SIZE_MAX;
}

// An auto's name as the source wrote it (its assembly name is "<function>@<name>").
std::string source_name(const cg_symbol *v) {
  std::string name = symbol_c_name(v);
  size_t at = name.find('@');
  return at == std::string::npos ? name : name.substr(at + 1);
}

}  // namespace

// The registers that the code of a statement uses or destroys (every node's sets: a
// call's clobbers are its own node's).
void registers_of(const cg_node *n, bitset *out) {
  if (!n) return;
  for (int k : {NODE_USED, NODE_DESTROYED})
    if (const bitset *s = n->regs.made(k)) bitset_union(out, s);
  for (const cg_node *a : n->args) registers_of(a, out);
  registers_of(n->left, out);
  registers_of(n->right, out);
}

bool held_in_register(const cg_symbol *a) { return held.count(a) != 0; }

bool allocate_registers(cg_symbol *f, statement_list &statements, const std::function<void(std::vector<bitset *> *)> &measure) {
  bool had = allocations.count(f) != 0;
  undo_allocations(f, statements);
  if (had) measure(nullptr);
  cg_region *common = temporaries_region();
  if (chip_params.family != FAMILY_QEL12 || !common || arg_block_size == 0 || (opt_word & OPTW_PLAIN) ||
      (f->flags2 & S2_REENTRANT) || is_interrupt_function(f))
    return false;
  function_blocks fb;
  if (!make_blocks(statements, fb)) return false;
  link_blocks(statements, fb);
  build_flow_graph(statements, fb);
  choose_variables(f, statements, fb);
  if (fb.candidates.empty()) return false;
  compute_block_uses(statements, fb);
  std::vector<uint32_t> uses;
  std::vector<std::vector<uint8_t>> busy = busy_variables(statements, fb, uses);
  std::vector<bitset *> regs;
  measure(&regs);
  if (regs.size() != statements.size()) {
    free_sets(regs);
    return false;
  }
  std::vector<allocation> chosen;
  // Per statement, the registers of the variables chosen so far that are busy there: two
  // variables share a register only where their lives do not meet.
  std::vector<bitset *> occupied;
  for (size_t i = 0; i < statements.size(); i++) occupied.push_back(bitset_new());
  for (const candidate &c : weigh(fb, uses)) {
    allocation a;
    a.var = c.var;
    bitset *used = bitset_new();
    for (size_t i = 0; i < statements.size(); i++)
      if (c.index < busy[i].size() && busy[i][c.index]) {
        a.busy.push_back(i);
        bitset_union(used, regs[i]);
        bitset_union(used, occupied[i]);
      }
    a.reg = choose_arg_reg(c.var, used);
    bitset_free(used);
    if (!a.reg) continue;
    for (size_t i : a.busy) bitset_union(occupied[i], regset_of_reg(a.reg));
    a.first = first_naming(statements, busy, c.index);
    chosen.push_back(a);
  }
  free_sets(occupied);
  free_sets(regs);
  if (chosen.empty()) return false;
  for (allocation &a : chosen) {
    a.place = place_of(a.var, a.reg, common);
    rename_everywhere(statements, a.var, a.place);
  }
  // The code made with the registers in place: a variable whose register it touches
  // where the variable lives there goes back to memory, until none does.
  for (;;) {
    regs.clear();
    measure(&regs);
    bool dropped = false;
    for (size_t k = chosen.size(); k-- > 0;)
      if (clashes(chosen[k], regs)) {
        rename_everywhere(statements, chosen[k].place, chosen[k].var);
        chosen.erase(chosen.begin() + static_cast<long>(k));
        dropped = true;
      }
    free_sets(regs);
    if (!dropped) break;
  }
  if (chosen.empty()) return false;
  for (allocation &a : chosen) {
    held.insert(a.var);
    a.var->reg = a.reg;
  }
  allocations[f] = std::move(chosen);
  return true;
}

std::string allocation_notes(const cg_symbol *f, size_t statement) {
  if (!source_comments_read) return {};
  auto it = allocations.find(f);
  if (it == allocations.end()) return {};
  std::string text;
  for (const allocation &a : it->second)
    if (a.first == statement) text += "; " + source_name(a.var) + " allocated to " + reg_name(a.reg) + "\n";
  return text;
}
