// Statement trees kept in a smaller form between the passes that read them: a whole
// program's rewritten statements live from the first rewrite to the written code, and
// as nodes they were half of the code generator's memory. The stored form keeps every
// field that a node carries from pass to pass (its serial number too, which labels and
// the selector's memory key on) and none of the links: the nodes lie in prefix order,
// each with the number of its arguments and whether it has a left and a right operand.
// The code selector's state (rule chains, register sets) is not kept: it is made anew
// for every statement that is measured or written.
//
// A node is a few bytes: most of its fields are zero or as in the node before it (the
// same line, type and file), so each node starts with a byte that says which fields
// follow, and numbers follow as differences to the node before in seven-bit groups.
#pragma once
#include <cstdint>
#include <vector>

#include "nodes.h"

struct pointer_info;

// What few nodes have: a high word, a label, a floating value, a callee, a bit-field
// member, comment lines and an assembler line. They lie in the order of their nodes.
struct stored_extra {
  int32_t value_high = 0;
  int32_t label = 0;
  double fvalue = 0;
  cg_symbol *callee = nullptr;
  cg_symbol *member = nullptr;
  node_text comment;
  node_text text;
};

struct stored_trees {
  std::vector<uint8_t> bytes;  // the nodes
  std::vector<stored_extra> extras;
  uint32_t trees = 0;
};

// The stored form of the trees, which stay the caller's; false (and nothing stored) when
// a tree has a link the stored form cannot give back (an operand under a leaf, a partner
// other than the other arm of a ":").
bool store_trees(const std::vector<cg_node *> &trees, stored_trees &out);
// The trees again, as new nodes with the fields and serial numbers they had.
std::vector<cg_node *> load_trees(const stored_trees &stored);
