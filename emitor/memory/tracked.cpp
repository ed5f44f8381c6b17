/*
 * Follows bits of machine state as pairs of a known mask and a value, and carries them across
 * labels, calls and function bodies. Instructions change the global track through track_set and
 * track_forget and query it through the track_known functions. Labels and function entries join
 * the states that reach them, and calls apply each callee's summary of exit bits and unchanged
 * bits. flow_blocks repeats passes over a function's blocks until their out states stop changing.
 * track_reset clears every table and flag between runs.
 */
#include "tracked.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <unordered_map>

tracked_state track;
bool track_joins_stored = false;
bool track_measuring = false;
bool track_function_opaque = false;

namespace {

// Per-function entry join, exit summary and unchanged mask; a function is added with default
// values the first time it is looked up.
std::unordered_map<const cg_symbol *, func_track> function_states;
struct join_state {
  track_pair state;
  bool seen = false;
};
// Joined state per label number, kept only while track_joins_stored is set.
std::unordered_map<uint32_t, join_state> label_states;
int32_t next_summary_order = 0;

void touch(uint32_t bits, bool modify) {
  track.touched |= bits;
  if (modify) track.modified |= bits;
  track.dirty = true;
}

track_pair current() { return {track.known, track.value}; }

// With joins not stored the incoming state passes through unchanged; otherwise the first arrival
// is stored as it is and later arrivals are merged into it.
track_pair store_join(track_pair &stored, bool &seen, track_pair state) {
  if (!track_joins_stored) return state;
  stored = seen ? track_merge_pair(stored, state) : state;
  seen = true;
  return stored;
}

}  // namespace

// Keeps only bits known on both sides with equal values: a known 0b11/value 0b01 merged with known
// 0b11/value 0b00 leaves known 0b10.
track_pair track_merge_pair(track_pair a, track_pair b) {
  return {a.known & b.known & ~(a.value ^ b.value), a.value};
}

// Bits known in b take b's value; other bits keep a's.
track_pair track_overlay(track_pair a, track_pair b) {
  return {a.known | b.known, (a.value & ~b.known) | (b.value & b.known)};
}

void track_set(uint32_t bits, uint32_t values) {
  track.known |= bits;
  track.value = (track.value & ~bits) | (values & bits);
  touch(bits, true);
}

void track_forget(uint32_t bits) {
  track.known &= ~bits;
  touch(bits, true);
}

bool track_is_known(uint32_t bits) {
  touch(bits, false);
  return (track.known & bits) == bits;
}

// Marks the state dirty but not touched, unlike track_is_known.
uint32_t track_known_ones(uint32_t bits) {
  track.dirty = true;
  return bits & track.known & track.value;
}

bool track_known_as(uint32_t bits, uint32_t values) {
  return track_is_known(bits) && ((track.value ^ values) & bits) == 0;
}

func_track &function_track(const cg_symbol *function) { return function_states[function]; }

void track_set_entry(const cg_symbol *function, uint32_t bits, uint32_t values) {
  func_track &f = function_track(function);
  f.entry = {bits, values & bits};
  f.entry_seen = true;
  touch(bits, false);
}

void track_set_exit(const cg_symbol *function, uint32_t bits, uint32_t values) {
  function_track(function).exit = {bits, values & bits};
  touch(bits, false);
}

track_pair track_merge_label(uint32_t label, track_pair state) {
  join_state &j = label_states[label];
  return store_join(j.state, j.seen, state);
}

track_pair track_merge_function(const cg_symbol *function, track_pair state) {
  func_track &f = function_track(function);
  return store_join(f.entry, f.entry_seen, state);
}

// Only while measuring: every possible callee's entry join takes in the state at the call.
void track_at_call(const std::vector<const cg_symbol *> &callees) {
  if (!track_measuring || !track.dirty) return;
  for (const cg_symbol *f : callees) track_merge_function(f, current());
}

void track_after_call(const std::vector<const cg_symbol *> &callees) {
  if (!track.dirty || callees.empty()) return;
  // Several possible callees give the most cautious result: a bit counts as unchanged only if
  // every callee leaves it unchanged, and an exit bit counts as known only if every callee exits
  // with the same value for it.
  uint32_t unchanged = 0xFFFFFFFFu;
  track_pair exit = function_track(callees[0]).exit;
  for (const cg_symbol *f : callees) {
    const func_track &t = function_track(f);
    unchanged &= t.unchanged;
    exit = track_merge_pair(exit, t.exit);
  }
  // Bits some callee may change become unknown before the callees' known exit bits are laid over
  // the caller's state.
  track.known &= unchanged;
  track.modified |= ~unchanged;
  track_pair after = track_overlay(current(), exit);
  track.known = after.known;
  track.value = after.value;
}

void track_summary_begin(const cg_symbol *function) {
  func_track &f = function_track(function);
  f.summary_order = next_summary_order++;
  f.exit = {};
  f.unchanged = 0;
}

bool track_summary_end(const cg_symbol *function, bool record) {
  func_track &f = function_track(function);
  // A negative order means no summary round is running for this function, so there is nothing to
  // compare.
  if (f.summary_order < 0) return true;
  track_pair exit{track.known, track.value & track.known};
  uint32_t unchanged = ~track.modified;
  // Code the tracker cannot follow leaves nothing known and may change every bit.
  if (track_function_opaque) exit = {}, unchanged = 0;
  if (record) {
    f.exit = exit;
    f.unchanged = unchanged;
    return true;
  }
  // Without record, true means the summary is stable: the function's state at this point matches
  // the stored exit and unchanged mask exactly.
  return exit.known == f.exit.known && exit.value == f.exit.value && unchanged == f.unchanged;
}

// A callee's summary may be used only if it was begun earlier in the same round as the caller's,
// so recursion and later callees are left out.
bool track_summary_usable(const cg_symbol *caller, const cg_symbol *callee) {
  if (!caller || !callee) return false;
  int32_t own = function_track(caller).summary_order;
  int32_t theirs = function_track(callee).summary_order;
  return own >= 0 && theirs >= 0 && theirs < own;
}

void track_summaries_clear() {
  for (auto &entry : function_states) entry.second.summary_order = -1;
  next_summary_order = 0;
}

void block_begin(track_block &b) {
  track.known = b.in.known;
  track.value = b.in.value;
  track.modified = 0;
}

void block_end(track_block &b) {
  b.generated = {track.known & track.modified, track.value & track.known & track.modified};
  b.unchanged = ~track.modified;
  block_update(b);
}

bool block_update(track_block &b) {
  track_pair out = track_overlay({b.in.known & b.unchanged, b.in.value}, b.generated);
  out.value &= out.known;  // unknown bits carry no value, so equal states compare equal
  bool changed = out.known != b.out.known || out.value != b.out.value;
  b.out = out;
  return changed;
}

// Gives up after TRACK_FLOW_PASSES passes even if the states still change, and returns how many
// passes ran.
int flow_blocks(const cg_symbol *function, std::vector<track_block> &blocks, void (*remeasure)()) {
  func_track &f = function_track(function);
  track_pair first_prev;  // nothing known on the first pass
  int passes = 0;
  bool changed = true;
  while (changed && passes < TRACK_FLOW_PASSES) {
    changed = false;
    passes++;
    for (size_t i = 0; i < blocks.size(); i++) {
      track_block &b = blocks[i];
      bool self = false, any = false;
      track_pair in;
      // When control can return to the first block, its entry state merges the state from function
      // entry with that block's in state from the previous pass, so nothing is known on the first
      // pass.
      if (i == 0 && !b.preds.empty()) in = track_merge_pair(first_prev, f.after_entry), any = true;
      for (int32_t p : b.preds) {
        if (p == static_cast<int32_t>(i)) {
          self = true;
          continue;
        }
        in = any ? track_merge_pair(in, blocks[p].out) : blocks[p].out;
        any = true;
      }
      if (!any) in = f.after_entry;
      // A block that loops to itself also merges in what it produces from its own in state.
      if (self) in = track_merge_pair(in, track_overlay({in.known & b.unchanged, in.value}, b.generated));
      in.value &= in.known;
      b.in = in;
      if (i == 0) first_prev = in;
      if (block_update(b)) changed = true;
    }
    if (changed && remeasure) remeasure();
  }
  if (!blocks.empty()) {
    // Bits known right after entry drop out of the unchanged mask, because the entry code may have
    // set them.
    uint32_t unchanged = blocks[0].unchanged & ~f.after_entry.known;
    for (const track_block &b : blocks) unchanged &= b.unchanged;
    f.unchanged = unchanged;
    f.exit = blocks.back().out;
  }
  return passes;
}

// True when every bit known in assumed is also known in actual with the same value.
bool track_agrees(track_pair assumed, track_pair actual) {
  return (assumed.known & ~actual.known) == 0 && ((assumed.value ^ actual.value) & assumed.known) == 0;
}

bool flow_settled(const cg_symbol *function, const std::vector<track_block> &blocks) {
  if (!blocks.empty() && !track_agrees(blocks[0].in, function_track(function).after_entry)) return false;
  for (const track_block &b : blocks)
    for (int32_t p : b.preds)
      if (!track_agrees(b.in, blocks[p].out)) return false;
  return true;
}

std::string tracked_report(const cg_symbol *function) {
  if (!track.dirty) return "";
  const func_track &f = function_track(function);
  // Exit state as seen from the caller: entry bits the function leaves unchanged, overlaid with
  // its exit summary.
  track_pair exit = track_overlay({f.entry.known & f.unchanged, f.entry.value}, f.exit);
  char buf[256];
  snprintf(buf, sizeof buf,
           "; Tracked objects:\n;\t\tOn entry : %" PRIX32 "/%" PRIX32 "\n;\t\tOn exit  : %" PRIX32 "/%" PRIX32
           "\n;\t\tUnchanged: %" PRIX32 "/%" PRIX32 "\n",
           f.entry.known, f.entry.value, exit.known, exit.value, track.touched & f.unchanged, 0u);
  return buf;
}

void track_reset() {
  track = tracked_state{};
  function_states.clear();
  label_states.clear();
  track_joins_stored = false;
  track_measuring = false;
  track_function_opaque = false;
  next_summary_order = 0;
}
