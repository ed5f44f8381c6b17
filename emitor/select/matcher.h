// The tree matcher of the code selector: labels a tree with, for each node, the chain of
// rules that fit its shape, conditions and register demands (first fit in list order),
// rewrites operations the target cannot do inline into calls of run-time helpers until
// nothing changes, and selects each statement of a function.
#pragma once
#include <cstdint>
#include <string>

#include "reg.h"
#include "rules.h"

struct cg_node;

enum : uint8_t {
  MATCH_OK = 0,
  MATCH_NO_RULE = 1,    // no rule fits the shape or the conditions
  MATCH_REGISTERS = 2,  // a register demand could not be met (see match_conflicts)
  MATCH_RESULT = 4,     // a result register could not be placed
  MATCH_ANY = 7
};
enum : int32_t { MATCH_DEPTH_LIMIT = 1000, REWRITE_ROUND_LIMIT = 20 };

uint8_t match_tree(cg_node *node, uint32_t goal, const regset *available);
uint8_t label_tree(cg_node *node, uint32_t goal, const regset *available, const regset *kept, const regset *wanted);
uint32_t match_call_count();
bool match_too_deep();  // the last match stopped at MATCH_DEPTH_LIMIT
const regset *match_conflicts();  // registers whose shortage made the last match fail

bool rule_applies(const cg_rule *rule, const cg_node *node);
const char *rule_result(const cg_rule *rule, uint32_t i);
// Registers that the chain entry's template names (G, X, Y of its operands); the last
// one named goes to *last.
regset *rule_registers(const cg_node *node, int entry, int32_t *last);

// Rewrites: the replacement of the first subtree that a rewrite rule matches, or null.
cg_node *rewrite_tree(cg_node *node);
cg_node *rewrite_to_fixpoint(cg_node *node);
// The text of a rewrite rule with its letters filled in for the node.
std::string expand_rewrite(const char *text, const cg_node *node);

// Selects one statement and hands it to the statement writer; false (message 712) when
// no rule matches.
bool gen_statement(cg_node *node, int32_t line);

// The stages around the matcher: tree lowering (identity until installed), and the
// writer of a selected statement (nothing until installed).
extern cg_node *(*lower_tree_hook)(cg_node *tree);
extern void (*write_statement_hook)(cg_node *tree, int32_t line);
