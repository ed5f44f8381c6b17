// Where an auto lives in a register when it cannot live there its whole life: a web is
// the set of statements where the variable is held in its register; elsewhere it lives in
// its memory home (its frame bytes). Where control enters the web with the value live,
// the register is loaded from memory; where it leaves the web with the value live and
// changed since it was loaded, the register is stored back. A call (which changes every
// temporary) thus splits a variable's life into stretches between calls, each with a
// load at its start and a store at its end where they are needed.
//
// The loads and stores go between statements, never on a jump's edge: a statement that
// two paths reach (a label) is in the web only when every path reaches it inside the web,
// and a jump whose edge leaves the web stores before it (a jump that changes the variable
// is left out of the web). Without these points the web shrinks until it holds.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "blocks.h"

// The statements' flow: per statement (by index in the list) the statements control may
// go to next and come from. A return leaves the function.
struct statement_flow {
  std::vector<std::vector<size_t>> succs, preds;
  std::vector<uint8_t> label;  // a label statement: other paths may join there
  std::vector<uint8_t> jump;   // control leaves it other than by falling through
};
statement_flow make_statement_flow(const statement_list &statements, const function_blocks &fb);

struct web_plan {
  std::vector<uint8_t> held;          // per statement: the variable is in its register there
  std::vector<size_t> loads;          // statements before which the register is loaded
  std::vector<size_t> stores_before;  // jumps before which it is stored to memory
  std::vector<size_t> stores_after;   // statements after which it is stored to memory
  uint32_t uses = 0;                  // how often the held statements name the variable
  bool whole = false;                 // held wherever it lives: no memory home needed
  size_t moves() const { return loads.size() + stores_before.size() + stores_after.size(); }
};

// The web of candidate `var` given the statements where its register is free (`free`,
// per statement; only statements where the variable is busy count).
web_plan plan_web(const statement_flow &flow, const variable_lives &lives, size_t var,
                  const std::vector<uint8_t> &free);

// What a web saves in bytes of code, roughly: each use of a byte in a register instead
// of memory saves about a word, each load or store costs about one per byte. A single
// use saves nothing: the value is put down or fetched once wherever it lives.
int64_t web_weight(const web_plan &web, int64_t register_size);
