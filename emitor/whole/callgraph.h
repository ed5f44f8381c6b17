// The whole-program record of a function, made when the reader meets the first record of
// its body. The reader fills in what it reads (the node sequences of the statements, the
// level masks); the call graph and interrupt levels of the whole-program stage build on it.
#pragma once
#include <cstdint>
#include <vector>

struct cg_symbol;
struct cg_node;

struct func_info {
  cg_symbol *owner = nullptr;
  uint16_t level_mask = 0;   // interrupt levels the function runs at
  uint16_t shared_mask = 0;  // the levels given by the interrupt-level pragma
  // The statements as read: one node sequence (prefix order) per expression record or
  // assembler line, in order. The trees are built from them by the whole-program stage.
  std::vector<std::vector<cg_node *>> sequences;
  int32_t end_line = 0;
};

func_info *new_func(cg_symbol *function);
