// The code rule table: one cg_rule per rule of the description in emitor/rules/, made at
// build time by rulegen.py, with the lookup from (goal, operator) to the candidate rules.
//
// Operators and goals share one number space: 0-92 operators, 93-292 goals (93 the
// statement goal, 286 the rewrite goal), 293 and above a goal that names one rule.
#pragma once
#include <cstdint>

#include "conditions.h"

enum : uint32_t {
  OPERATOR_LIMIT = 92,
  GOAL_STATEMENT = 93,
  GOAL_REWRITE = 286,
  GOAL_LAST = 292,
  GOAL_SINGLE_RULE = 293,  // goal 293 + r: just rule r
  GOAL_COUNT = GOAL_LAST - GOAL_STATEMENT + 1,
  STATE_HASH_SIZE = 6781
};

// Family bits of cg_flags that a rule may require.
enum : uint32_t {
  RULE_QEL12 = 0x100, RULE_QEL14 = 0x200, RULE_QEL14E = 0x400,
  RULE_QELMIDHI = 0x800, RULE_QELLOMID = 0x1000, RULE_QELREGULAR = 0x4000
};

// rule_flags
enum : uint32_t {
  RK_MASK = 0x7,          // result kind
  RK_TEMPLATE = 0, RK_LEFT = 1, RK_RIGHT = 2, RK_CHOSEN = 3, RK_TEMPLATE4 = 4, RK_OWN = 5, RK_NONE = 6,
  RK_NONE704 = 7,
  RF_SHARE_WANTED = 0x8,
  RF_REACHABLE = 0x10,
  RF_KEEP_LEFT = 0x20,
  RF_KEEP_RIGHT = 0x40,
  RF_SCRATCH_DESTROYED = 0x80,
  RF_TEMPLATE_REGS = 0x100,
  RF_EXTEND_LEFT = 0x200,
  RF_EXTEND_RIGHT = 0x400,
  RF_LEFT_RESULT_USED = 0x800,
  RF_RIGHT_RESULT_USED = 0x1000,
  RF_RESULT_USED = 0x2000,
  RF_OWN_USED = 0x4000,
  RF_NO_TEMPLATE = 0x8000,
  RF_CONST_RANGE = 0x10000,
  RF_CALL = 0x20000  // the template's first line calls the node's function
};

struct cg_rule {
  uint32_t required_flags;
  uint32_t conditions[4];  // 0 ends; 0x8000 added: must be false
  uint32_t left_reg;
  uint32_t right_reg;
  int32_t const_low;
  int32_t const_high;
  uint32_t result_reg;
  uint32_t result_reg_flag;
  uint32_t scratch_reg;
  uint32_t clobbers;       // primitive register mask
  uint32_t op;             // operator, goal or single-rule goal
  uint32_t left_goal;
  uint32_t right_goal;
  const char *insn_template;
  const char *post_template;
  uint32_t result_count;   // 0, 1, 2 or 4
  union {
    const char *one;
    const char *const *many;
  } results;
  uint32_t rule_flags;
};

// Where a rule stands in the description, for messages and tests.
struct rule_origin {
  const char *name;  // its "name" part, or null
  const char *file;
  int32_t line;
};

// The register names that the generator knows, to be checked against the register model.
struct rule_register_use {
  const char *name;
  int32_t number;
  uint32_t mask;
};

extern const cg_rule cg_rules[];
extern const uint32_t cg_rule_count;  // rule 0 included
extern const rule_origin cg_rule_origins[];
extern const int16_t state_hash[STATE_HASH_SIZE][3];  // {goal, operator, list start}
extern const int16_t rule_lists[];  // candidates in order, the last negated
extern const uint32_t rule_list_count;
extern const char *const goal_names[GOAL_COUNT];  // goal g is entry g - 93; null when unused
extern const rule_register_use rule_registers_named[];

// The rule table the matcher uses: the generated one, or a test's own.
struct rule_table {
  const cg_rule *rules;
  uint32_t rule_count;
  const int16_t (*hash)[3];
  const int16_t *lists;
};
extern rule_table active_rules;

// The candidates of (goal, operator): the start of a list in active_rules.lists, or for a
// single-rule goal -r; 0 when none.
int32_t state_lookup(uint32_t goal, uint32_t op);
// Rule number of a named rule of the generated table (0 when none).
uint32_t rule_named(const char *name);
const char *goal_name(uint32_t goal);
