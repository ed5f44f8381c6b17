// Where the global and static variables live: the RAM regions are cut around absolute
// objects, and every other variable is given the first region, in preference order,
// that has room for it, the heaviest (most referenced per byte) first. The whole-program
// stage repeats placement until no variable changes region.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

struct cg_symbol;
struct cg_region;

// Absolute objects, once before the first placement: a const one goes to CODE; any other
// takes the region that holds its start, and the regions it overlaps are shortened,
// removed or split in two (R becomes "Rl" and "Rh", psects likewise).
void cut_regions_around(const std::vector<cg_symbol *> &absolutes);

// The RAM regions that take externs and statics, in preference order.
std::vector<cg_region *> ram_regions();
// The regions in the order that the module takes them: a module compiled without main,
// which cannot see what the main module takes, from its last banks on.
std::vector<cg_region *> in_module_order(std::vector<cg_region *> list);

// Placement weight: per byte, how much a variable gains from an early (cheap) region.
// Making it ready before main counts too, unless it is not cleared or main gives it its
// first value (main_start).
uint64_t placement_weight(const cg_symbol *s, bool not_cleared, bool main_start = false);

struct placement_var {
  cg_symbol *symbol;
  bool initialised;
  bool not_cleared;
  bool main_start = false;
};
// One placement round over the variables; the variables that changed region are added
// to `changed`. True when any changed. Message 1250 for a variable that fits nowhere.
bool place_symbols(std::vector<placement_var> vars, std::vector<cg_symbol *> &changed);

enum { PLACEMENT_ROUNDS = 8 };
// Rounds until nothing changes, at most placement_round_limit (PLACEMENT_ROUNDS unless a
// test lowers it). Returns the rounds run, or 0 when the last of them still moved an
// object (the placement has not settled).
int place_until_stable(const std::vector<placement_var> &vars);
extern int placement_round_limit;

// An object of z bytes that is larger than any bank: on the enhanced family it lives in
// linear memory.
bool goes_to_linear_memory(const cg_symbol *s, uint32_t z);
// The same test for any object, an auto too (whose place in linear memory the compiled
// stack chooses).
bool larger_than_a_bank(const cg_symbol *s, uint32_t z);

// The bytes of each auto space that the frames need where no global object lies: later
// placements leave them free where they can, largest objects first, and start every
// object's choice afresh once. Empty: the objects go by their weight alone.
void keep_room_for_frames(const std::unordered_map<const cg_region *, uint32_t> &room);

// Another packing of the objects that placement may put in any bank (not bits, nor
// objects of a bank qualifier, linear memory or an address of their own): the region of
// each, and the bytes that each RAM region holds then with the other objects as placed.
struct object_packing {
  std::vector<std::pair<cg_symbol *, cg_region *>> regions;
  std::unordered_map<const cg_region *, uint32_t> used;
};
// Packings of the objects of the last placement that fit the regions, each with another
// share of the regions' bytes, the largest objects decided first: for when the frames
// find no room around the placements that the weights and sizes give. A bounded search:
// at most `limit` of them, and none where the search runs past its steps.
std::vector<object_packing> other_packings(size_t limit);
// The later placements put those objects where the packing says.
void keep_packing(const object_packing &packing);

// The region chosen for a variable of z bytes (null when none).
cg_region *choose_region(const cg_symbol *s, uint32_t z, bool initialised);
