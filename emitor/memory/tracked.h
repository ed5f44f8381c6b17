// Machine facts whose value the generator may know at a point of the code (the bank and
// page selection bits among them): one 32-bit state of known bits and their values, how
// code generation changes it, how it flows across calls (entry, exit and unchanged masks
// per function) and across the blocks of a function (merged at joins). Each bit's meaning
// belongs to the code that sets and tests it (bank selection).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct cg_symbol;

struct track_pair {
  uint32_t known = 0;
  uint32_t value = 0;
};

struct tracked_state {
  uint32_t known = 0;
  uint32_t value = 0;     // meaningful where known
  uint32_t touched = 0;   // set, forgotten or asked about since the start of the run
  uint32_t modified = 0;  // set or forgotten by the current block
  bool dirty = false;     // tracking is in use
};
extern tracked_state track;

// A join keeps the bits both sides know alike; an overlay lets b's known bits win.
track_pair track_merge_pair(track_pair a, track_pair b);
track_pair track_overlay(track_pair a, track_pair b);

void track_set(uint32_t bits, uint32_t values);
void track_forget(uint32_t bits);
bool track_is_known(uint32_t bits);
uint32_t track_known_ones(uint32_t bits);
// True when every bit of `bits` is known to hold the matching bit of `values`.
bool track_known_as(uint32_t bits, uint32_t values);

// Per function: entry state merged from its call sites, the state after its entry code,
// its exit state and the bits it leaves as they were on entry.
struct func_track {
  track_pair entry;
  bool entry_seen = false;
  // Every way into the function is a call whose state reaches `entry` (no pointer, no
  // inline assembly, no interrupt or start-up code reaches it): its code may start there.
  bool entry_assumed = false;
  track_pair after_entry;
  track_pair exit;
  uint32_t unchanged = 0xFFFFFFFFu;
  // The place of the function's call summary (its exit state and unchanged mask as its
  // written code leaves them) in the order summaries were made; -1 while it has none.
  int32_t summary_order = -1;
};
func_track &function_track(const cg_symbol *function);
void track_set_entry(const cg_symbol *function, uint32_t bits, uint32_t values);
void track_set_exit(const cg_symbol *function, uint32_t bits, uint32_t values);

// Joins are stored only once the whole-program stage turns this on (its fifth phase).
extern bool track_joins_stored;
// The state reaching a join (a label number, or a callee): the first arrival is stored,
// later ones merge into it. Returns the stored state (the given one while not stored).
track_pair track_merge_label(uint32_t label, track_pair state);
track_pair track_merge_function(const cg_symbol *function, track_pair state);

// A call: the current state reaches the entry of every possible callee (only while code
// is measured), and afterwards the bits a callee may change are forgotten and its exit
// state overlaid; several possible callees (a call through a pointer) are merged first.
extern bool track_measuring;
void track_at_call(const std::vector<const cg_symbol *> &callees);
void track_after_call(const std::vector<const cg_symbol *> &callees);

// Call summaries. Before the code is written, one code pass per function in callee-first
// order records what the function's code does to the tracked bits: the state at its
// return and the bits no instruction of it (nor of anything it calls) sets or forgets.
// A call reads the callee's summary only when the callee's was made before the caller's:
// the caller's code is then the same in that pass and when written, so its own summary
// holds for the written code too. A call back up the order (recursion) reads none.
// Made only for a function whose every way out is its final return: one holding inline
// assembly (track_function_opaque) gets none.
extern bool track_function_opaque;
void track_summary_begin(const cg_symbol *function);  // takes the next place in the order
// The function's code is generated (the current state is the one at its return): with
// `record` stores its summary (when it has a place in the order), else checks the one
// stored: false when it differs from what this code does.
bool track_summary_end(const cg_symbol *function, bool record);
bool track_summary_usable(const cg_symbol *caller, const cg_symbol *callee);
void track_summaries_clear();

// Blocks of a function.
struct track_block {
  std::vector<int32_t> preds;  // indices of the predecessor blocks
  track_pair in, generated, out;
  uint32_t unchanged = 0xFFFFFFFFu;
};
void block_begin(track_block &b);  // current state = its in-state; modified cleared
void block_end(track_block &b);    // its generated state and unchanged mask, then block_update
bool block_update(track_block &b);
enum { TRACK_FLOW_PASSES = 5 };
// Merges out-states into in-states over the blocks until nothing changes, at most
// TRACK_FLOW_PASSES passes; `remeasure` (may be null) reruns the measuring code pass after
// a pass that changed something. Then sets the function's unchanged mask and exit state.
// Returns the number of passes run.
int flow_blocks(const cg_symbol *function, std::vector<track_block> &blocks, void (*remeasure)());

// Whether every block's in-state holds on each way into it: what its predecessors' code
// leaves (and, for the first block, what the function's entry code leaves).
bool flow_settled(const cg_symbol *function, const std::vector<track_block> &blocks);
// Whether `actual` knows every bit that `assumed` knows, with its value.
bool track_agrees(track_pair assumed, track_pair actual);

// The function-header report (empty when tracking is not in use).
std::string tracked_report(const cg_symbol *function);

void track_reset();  // for a fresh run (tests)
