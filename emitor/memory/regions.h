// Regions and their psects: the places where variables live. The fixed regions CODE,
// DATA, ABS, NULL and STACK, and one region per address range of every class of the
// chip's memory spaces (the -PMS records), each turned into region settings (bank,
// preference, bank-class bit) by the class rules of the target. Every RAM region owns
// the five psects into which the assembly writer puts its objects.
//
// Start-up builds them here; cutting regions around absolute objects, nesting them and
// placing the variables belong to the whole-program stage, which works on these lists.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct mem_class;
struct cg_region;
struct cg_symbol;
struct dag_node;

struct cg_psect {
  std::string name;
  int32_t kind = 0;          // 13 cstack, 14 bss, 15 data, 16 idata, 17 nv
  std::string flags;         // linker flags: "class=BANK0,space=1"
  cg_region *region = nullptr;
};

enum region_psect { PS_CSTACK = 0, PS_BSS = 1, PS_DATA = 2, PS_IDATA = 3, PS_NV = 4, PS_COUNT = 5 };

enum : uint32_t {
  RF_STACK = 0x1,     // holds a compiled-stack psect
  RF_BIT = 0x2,       // bit region
  RF_EXCLUDED = 0x4,  // special function registers: nothing is allocated there
  RF_CUT = 0x8,       // cut around an absolute object
  RF_ANY_SIZE = 0x10, // linear memory: objects of any size
  RF_PIECE = 0x20,    // a piece of a split region: its psects have a linker class of its own
  RF_MOVABLE = 0x40   // a bank of a module compiled on its own: the linker chooses which bank
};

struct cg_region {
  std::string name;
  cg_region *parent = nullptr;
  int32_t bank = -3;          // -1 common memory, -3 none in the class name
  int32_t kind = 8;           // 8 byte region, 1 bit region
  cg_psect *psects[PS_COUNT] = {};
  mem_class *cls = nullptr;
  uint32_t size = 0;
  uint32_t low = 0;
  uint32_t counters[PS_COUNT] = {};
  uint32_t bit_count = 0;
  uint32_t flags = 0;         // RF_*
  uint32_t serial = 0;
  int32_t space = 0;
  std::vector<cg_region *> members;
  int32_t preference = 0;     // lower is tried first
  int32_t order = 0;
  uint32_t placed = 0;        // total size placed
  uint32_t bank_class = 0;    // bank-class bit of the pointer analysis
  std::string class_text;     // psect class text of a code region
  dag_node *graph = nullptr;  // node of the region graph (edges lead from a region to those nested in it)
};

extern std::vector<cg_region *> all_regions;    // every usable region, sorted
extern std::vector<cg_region *> stack_regions;  // usable regions with a compiled-stack psect
extern std::vector<cg_region *> bit_regions;
extern std::vector<cg_region *> linear_regions; // BIGRAM, by size
extern cg_region *region_data, *region_abs, *region_stack;
extern uint32_t bank_mask_union;                // every bank-class bit of the RAM regions
extern uint32_t largest_bank_region;            // bytes of the largest bank region as made

cg_region *region_new(const std::string &name, int32_t kind, cg_region *parent, int32_t space);
// The fixed regions and one region per range of every class of chip_spaces, with their
// psects; then the lists are sorted. Called once at start-up, after the options.
void init_regions();
void sort_regions(std::vector<cg_region *> &list);
uint32_t region_used_size(const cg_region *r);

// Nesting, once the regions are cut around the absolute objects: every RAM region gets
// as parent the largest region of its space that holds its range (DATA when none does),
// the regions are ordered children first and numbered (the number becomes their
// preference), and each region joins the region graph below its parent.
void nest_regions();
// Every region's placed total from the region graph: what is placed in it and in every
// region nested in it.
void propagate_region_graph();
// The same totals kept up as objects are placed one by one, without a walk of the graph
// per object: begin_placed_counts once every count is zero, then note_own_placed after a
// region's own counts changed (own_before: region_own_placed before the change).
void begin_placed_counts();
uint32_t region_own_placed(const cg_region *r);
void note_own_placed(cg_region *r, uint32_t own_before);
cg_region *find_region(const std::string &name);  // null when none
// A module compiled on its own (also the main module) cannot see which banks the other
// modules take, nor how much of the first bank their shared argument area takes. Its banks, once cut around its absolute objects, become movable: the
// psects of each stay together within one bank of the class that spans every bank, and
// the linker puts them in whichever bank has room; the code selects such a bank by an
// object's name. Bits get no place in them (a bit psect counts bits, which the chain of
// byte psects cannot hold together). Nothing happens where no class spans the banks.
void make_banks_movable();
bool region_is_movable(const cg_region *r);
// A region psect by name (null when none).
const cg_psect *find_region_psect(const std::string &name);
// An object in program memory: one placed in a code region, or, before placement, a
// const object that no register holds and that its function does not write when it
// starts (a const parameter or auto lies in RAM).
bool in_program_memory(const cg_symbol *s);
