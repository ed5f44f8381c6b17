// Statement trees kept in a smaller form between the passes that read them: a whole
// program's rewritten statements live from the first rewrite to the written code, and
// as nodes they were half of the code generator's memory. The stored form keeps every
// field that a node carries from pass to pass (its serial number too, which labels and
// the selector's memory key on) and none of the links: the nodes lie in prefix order,
// each with the number of its arguments and whether it has a left and a right operand.
// The code selector's state (rule chains, register sets) is not kept: it is made anew
// for every statement that is measured or written.
#pragma once
#include <cstdint>
#include <vector>

#include "nodes.h"

struct pointer_info;

struct stored_node {
  int32_t op = OP_NONE;
  uint32_t flags = 0;
  uint32_t serial = 0;
  int32_t value = 0;
  int32_t line = 0;
  int32_t level = 0;
  uint32_t extra = 0;         // its row of the extras plus one; 0 when none
  uint16_t arg_count = 0;
  bool has_left = false;
  bool has_right = false;
  cg_type *type = nullptr;
  pointer_info *ptr = nullptr;
  cg_symbol *sym = nullptr;
};

// What few nodes have: a high word, a label, a floating value, a callee, a bit-field
// member, comment lines and an assembler line.
struct stored_extra {
  int32_t value_high = 0;
  int32_t label = 0;
  double fvalue = 0;
  cg_symbol *callee = nullptr;
  cg_symbol *member = nullptr;
  node_text comment;
  node_text text;
};

// The nodes of a function's statements name one source file, or a few: the file is
// kept where it changes from the node before.
struct stored_file {
  uint32_t from = 0;  // the first node that names it
  const char *file = nullptr;
};

struct stored_trees {
  std::vector<stored_node> nodes;
  std::vector<stored_extra> extras;
  std::vector<stored_file> files;
  uint32_t trees = 0;
};

// The stored form of the trees, which stay the caller's; false (and nothing stored) when
// a tree has a link the stored form cannot give back (an operand under a leaf, a partner
// other than the other arm of a ":").
bool store_trees(const std::vector<cg_node *> &trees, stored_trees &out);
// The trees again, as new nodes with the fields and serial numbers they had.
std::vector<cg_node *> load_trees(const stored_trees &stored);
