// The call graph and the compiled stack: every function's local block and argument
// block get an offset in the stack psect such that blocks of functions that can be
// active together do not overlap. Built from FNINFO (edges, sizes, roots), FNCONF (the
// stack psect and the block symbols' prefixes) and FNGROUP (functions that share their
// argument block's place). Under -R the graph goes on to the output instead.
#pragma once
#include <cstdint>
#include <vector>

#include "objformat.h"
#include "symtab.h"

enum : uint16_t {
  CN_ARG = 0x001,           // an argument block (its first child is its function's node)
  CN_ON_PATH = 0x002,
  CN_IN_CYCLE = 0x004,
  CN_GROUP = 0x008,         // an indirect-call group
  CN_ROOT_LIST = 0x010,
  CN_REACHED = 0x020,
  CN_SYMBOL = 0x040,        // its block symbol is defined
  CN_LAID_OUT = 0x100,
  CN_DEEPEST = 0x200,       // on a deepest path
  CN_BUILDING_ARGS = 0x400,
  CN_PRINTED = 0x800,       // shown already (short form)
};

struct call_node {
  link_symbol *fn = nullptr;  // the function; null for groups and the root list
  uint16_t flags = 0;
  std::vector<call_node *> children;
  uint32_t size = 0;
  uint32_t offset = 0;
  uint32_t end = 0;           // end of the deepest path below it
  call_node *parent = nullptr;
  int group = -1;
  int root = -1;              // index of the root it was reached from
};

// Record handlers of pass 0.
void fninfo_pass0(const object_record &r);
void fnconf_pass0(const object_record &r);
void fngroup_pass0(const object_record &r);

// End of pass 1, before placement: lays out the compiled stack, defines the block
// symbols, grows the stack psect and prints the call graph into the map.
void lay_out_call_graph();
// Under -R: FNCONF and FNINFO records that carry the graph on.
void write_call_graph_records();
