// The lookup from (goal, operator) to the candidate rules of the active table.
#include <cstring>

#include "rules.h"

// The generated tables by default; a test may replace them with its own.
rule_table active_rules = {cg_rules, cg_rule_count, state_hash, rule_lists};

int32_t state_lookup(uint32_t goal, uint32_t op) {
  if (goal > GOAL_LAST) {
    uint32_t r = goal - GOAL_SINGLE_RULE;
    if (r == 0 || r >= active_rules.rule_count) return 0;
    uint32_t rop = active_rules.rules[r].op;
    // A rule whose op is a goal rather than an operator matches any operator; the negative number
    // marks one rule, not a list start.
    return rop > OPERATOR_LIMIT || rop == op ? -static_cast<int32_t>(r) : 0;
  }
  // Linear probing: goal 93 with op 5 starts at bucket 465; list start 0 marks an empty entry and
  // ends the search.
  uint32_t b = (goal * op) % STATE_HASH_SIZE;
  for (uint32_t probes = 0; probes < STATE_HASH_SIZE; probes++) {
    const int16_t *e = active_rules.hash[b];
    if (e[2] == 0) return 0;
    if (static_cast<uint32_t>(e[0]) == goal && static_cast<uint32_t>(e[1]) == op) return e[2];
    b = b + 1 == STATE_HASH_SIZE ? 0 : b + 1;
  }
  return 0;
}

uint32_t rule_named(const char *name) {
  for (uint32_t r = 1; r < cg_rule_count; r++)
    if (cg_rule_origins[r].name && strcmp(cg_rule_origins[r].name, name) == 0) return r;
  return 0;
}

const char *goal_name(uint32_t goal) {
  if (goal < GOAL_STATEMENT || goal > GOAL_LAST) return nullptr;
  return goal_names[goal - GOAL_STATEMENT];
}
