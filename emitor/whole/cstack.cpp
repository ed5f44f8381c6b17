#include "cstack.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "alert.h"
#include "asmout.h"
#include "banksel.h"
#include "callgraph.h"
#include "funcpass.h"
#include "hash.h"
#include "linautos.h"
#include "lists.h"
#include "mainscan.h"
#include "placement.h"
#include "pointers.h"
#include "progmodel.h"
#include "regions.h"
#include "settings.h"
#include "sharing.h"
#include "symbols.h"
#include "types.h"

namespace {

std::unordered_map<const cg_region *, uint32_t> frames_end;  // per auto space

// A frame's parts from its bottom: the block of its temporaries and save slots, each
// auto that takes bytes (those with the fewest uses per byte lowest), and its parameter
// block on top. They follow each other unless the frames are spread over QEL12's small
// banks, or over the banks of another family where whole frames found no room: there
// each part lies within one bank, so that a frame larger than a bank still has a place.
// end is past the last part.
struct frame_part {
  uint32_t at, size;
};
struct frame {
  uint32_t start = 0;
  uint32_t size = 0;
  std::vector<frame_part> parts;
  // Where no bank has room for the temporaries whole, the block is cut in pieces: the
  // first piece is the first part, the others follow the parameter block in `parts`,
  // and these are their first bytes in the block.
  std::vector<uint32_t> cuts;
  uint32_t end = 0;
  bool placed = false;
  bool visiting = false;  // its callees are being placed (a cycle of calls ends there)
};

// An auto space's share of the frames' one address range: [base, base + room).
struct chunk {
  cg_region *space;
  uint32_t base;
  uint32_t room;
};

struct layout_state {
  std::unordered_map<const cg_symbol *, frame> frames;
  uint32_t base = 0;  // lowest start of the tree being laid out
  uint32_t top = 0;   // highest end so far
  std::vector<chunk> chunks;  // empty: one space holds every frame
  // Each part in a bank of its own choosing (always on QEL12, where banks are small;
  // elsewhere once frames laid out whole did not fit).
  bool by_parts = false;
  // By parts, a frame goes whole into the lowest free bytes of one bank, and is split
  // only where no bank has room for it whole; the tighter layout splits every frame, for
  // when the first does not fit.
  bool whole_first = false;
  // The spaces in the order that parts look for room (indices into chunks; empty: their
  // own order).
  std::vector<size_t> search_order;
};

// The frames of the calls whose results a parameter block takes lie below the block, as
// those of calls made after a store do: by parts the freer frames may pack the banks
// worse, and a layout so is tried too.
bool results_below = false;
// Some parameter block of a layout since this was cleared lay clear of such a result alone.
bool results_met = false;

// A frame never straddles two auto spaces: one that would moves up to the next space.
uint32_t fit_in_chunk(const layout_state &st, uint32_t start, uint32_t size) {
  for (size_t k = 0; k < st.chunks.size(); k++) {
    const chunk &c = st.chunks[k];
    if (start >= c.base + c.room) continue;
    if (start + size <= c.base + c.room || k + 1 == st.chunks.size()) return start;
    start = std::max(start, st.chunks[k + 1].base);
  }
  return start;
}

constexpr uint32_t no_start = UINT32_MAX;

const chunk *chunk_of(const layout_state &st, uint32_t start) {
  for (const chunk &c : st.chunks)
    if (start < c.base + c.room) return &c;
  return st.chunks.empty() ? nullptr : &st.chunks.back();
}

// Parameters in the area shared between modules take no bytes of the frame.
bool params_apart(const cg_symbol *f) { return in_outside_group(const_cast<cg_symbol *>(f)); }

uint32_t param_bytes(const cg_symbol *f) {
  return params_apart(f) ? 0 : static_cast<uint32_t>(f->fn().param_size + f->fn().param_extra);
}

uint32_t frame_size(const cg_symbol *f) {
  return param_bytes(f) + static_cast<uint32_t>(f->fn().save_size + f->fn().temp_size) + auto_frame_bytes(f);
}

bool lays_out(const cg_symbol *f) { return f->fn().func && !(f->flags2 & S2_REENTRANT); }

// An auto that lies in another's bytes takes none of its own, nor does one in linear
// memory.
bool takes_bytes(const cg_symbol *a) {
  return auto_keeps_frame_bytes(a) && !symbol_is_bit(a) && bytes_owner(a) == a && !auto_in_linear_memory(a);
}

uint32_t auto_bytes(const cg_symbol *a) { return static_cast<uint32_t>(std::max<int64_t>(type_size(a->type), 0)); }

// An auto's claim on the low bytes of its frame: the fewer uses per byte, the lower it
// lies. An object that main gives its first value needs no clearing, which other objects
// count as five uses.
uint32_t local_weight(const cg_symbol *a) {
  int64_t total = type_size(a->type);
  if ((a->flags & SF_ABSOLUTE) || total <= 0) return 0;
  cg_type *element = type_base(a->type);
  uint64_t w = static_cast<uint64_t>(std::max<int64_t>(element ? type_size(element) : total, 0)) * a->ref_count;
  if (type_qualifiers(a->type) & Q_NEAR) w *= 5;
  if (a->flags2 & S2_EXTERNAL_REF) w *= 5;
  if (!assigned_at_main_start(a)) w += 5;
  return static_cast<uint32_t>(std::min<uint64_t>((w * 256) / static_cast<uint64_t>(total), UINT32_MAX));
}

// The autos that take bytes of the frame, in the order they lie from its bottom.
std::vector<cg_symbol *> frame_autos(const cg_symbol *f) {
  std::vector<cg_symbol *> autos;
  for (cg_symbol *a : f->fn().autos)
    if (takes_bytes(a)) autos.push_back(a);
  std::stable_sort(autos.begin(), autos.end(),
                   [](const cg_symbol *a, const cg_symbol *b) { return local_weight(a) < local_weight(b); });
  return autos;
}

// The sizes of the frame's parts, from its bottom: temporaries, autos, parameter block.
std::vector<uint32_t> part_sizes(const cg_symbol *f, uint32_t size) {
  uint32_t params = std::min(param_bytes(f), size);
  uint32_t rest = size - params;
  std::vector<uint32_t> autos;
  for (const cg_symbol *a : frame_autos(f)) {
    uint32_t n = std::min(auto_bytes(a), rest);
    autos.push_back(n);
    rest -= n;
  }
  std::vector<uint32_t> sizes{rest};
  sizes.insert(sizes.end(), autos.begin(), autos.end());
  sizes.push_back(params);
  return sizes;
}

// What a frame's parts must lie clear of. A call made among the arguments of another
// (an argument edge: f(g())) runs while the arguments stored into f's parameter block
// wait, before f runs: only that block lies clear of g's frame and what g calls, and the
// rest of f's frame may take those bytes. Everything f calls runs while f's whole frame
// is in use, as do the functions that some call's waiting arguments cannot see below
// them by an edge (callees_waiting_on). A call whose result the first argument store
// takes (a result edge: f(g(), x)) has returned before f's block is stored: the block
// lies clear of g's parameter block alone, where the result is read, and may share the
// bytes of the rest of g's frame and of what g calls. A function whose parameters lie in
// the area that modules share has no block of its own: its whole frame lies clear of
// everything. So does a frame that code of another interrupt level may use (the
// function, or one that g reaches, runs at several levels), which may run whenever the
// interrupt comes.
struct frame_bounds {
  std::vector<cg_symbol *> whole;    // below every part
  std::vector<cg_symbol *> params;   // below the parameter block only
  std::vector<cg_symbol *> results;  // their parameter blocks clear of the parameter block
};

bool runs_at_several_levels(const cg_symbol *f) {
  uint16_t mask = f->fn().func ? f->fn().func->level_mask : 0;
  return (mask & (mask - 1)) != 0;
}

bool reaches_several_levels(const cg_symbol *f, std::unordered_set<const cg_symbol *> &seen) {
  if (!seen.insert(f).second) return false;
  if (runs_at_several_levels(f)) return true;
  for (const cg_symbol *c : callees_of(f))
    if (reaches_several_levels(c, seen)) return true;
  return false;
}

bool reaches_several_levels(const cg_symbol *f) {
  std::unordered_set<const cg_symbol *> seen;
  return reaches_several_levels(f, seen);
}

bool listed(const std::vector<cg_symbol *> &list, const cg_symbol *f) {
  return std::find(list.begin(), list.end(), f) != list.end();
}

// A function whose result the callers read in its parameter block within the frames.
bool result_in_frame(const cg_symbol *f) { return lays_out(f) && !params_apart(f); }

frame_bounds bounds_of(const cg_symbol *f) {
  frame_bounds b;
  if (params_apart(f) || runs_at_several_levels(f)) {
    b.whole = callees_of(f);
  } else if (!param_bytes(f)) {
    // nothing is stored before f runs: only what runs at several levels lies below it
    b.whole = callees_of(f, EDGE_CALL | EDGE_ARGUMENT | EDGE_REENTRY);
    for (cg_symbol *c : callees_of(f, EDGE_RESULT))
      if (!listed(b.whole, c) && reaches_several_levels(c)) b.whole.push_back(c);
  } else {
    b.whole = callees_of(f, EDGE_CALL | EDGE_REENTRY);
    std::unordered_set<const cg_symbol *> seen;
    for (cg_symbol *c : callees_of(f, EDGE_ARGUMENT)) {
      if (listed(b.whole, c)) continue;
      (reaches_several_levels(c, seen) ? b.whole : b.params).push_back(c);
    }
    for (cg_symbol *c : callees_of(f, EDGE_RESULT)) {
      if (listed(b.whole, c) || listed(b.params, c)) continue;
      if (reaches_several_levels(c)) b.whole.push_back(c);
      else (result_in_frame(c) && !results_below ? b.results : b.params).push_back(c);
    }
  }
  for (cg_symbol *c : callees_waiting_on(f))
    if (std::find(b.whole.begin(), b.whole.end(), c) == b.whole.end()) b.whole.push_back(c);
  return b;
}

// Frames spread over the banks by parts: the bytes that the frames of a function's
// callees and everything they call take. Its own frame may lie anywhere else, in the
// holes that frames of other call chains leave too.
struct byte_map {
  std::vector<bool> taken;
  void take(uint32_t at, uint32_t n) {
    if (taken.size() < at + n) taken.resize(at + n, false);
    std::fill(taken.begin() + at, taken.begin() + at + n, true);
  }
  bool free(uint32_t at, uint32_t n) const {
    for (uint32_t k = at; k < at + n; k++)
      if (k < taken.size() && taken[k]) return false;
    return true;
  }
};

void mark_frames_below(const layout_state &st, const cg_symbol *f, byte_map &map,
                       std::unordered_set<const cg_symbol *> &seen);

void mark_frame(const layout_state &st, const cg_symbol *c, byte_map &map, std::unordered_set<const cg_symbol *> &seen) {
  if (!seen.insert(c).second) return;
  auto it = st.frames.find(c);
  if (it != st.frames.end() && it->second.placed)
    for (const frame_part &p : it->second.parts) map.take(p.at, p.size);
  mark_frames_below(st, c, map, seen);
}

void mark_frames_below(const layout_state &st, const cg_symbol *f, byte_map &map,
                       std::unordered_set<const cg_symbol *> &seen) {
  for (const cg_symbol *c : callees_of(f)) mark_frame(st, c, map, seen);
}

// The bytes that a frame's parts lie clear of: below every part, and below the parameter
// block (those and more).
struct frame_maps {
  byte_map whole, params;
  void take(uint32_t at, uint32_t n) {
    whole.take(at, n);
    params.take(at, n);
  }
};

// The parameter block: the last part but the later pieces of the temporaries.
const frame_part &params_part(const frame &fr) { return fr.parts[fr.parts.size() - 1 - fr.cuts.size()]; }

// The bytes at the start of a function's parameter block where the callers read a
// result wider than W (the block's `size` where the function's type tells nothing).
uint32_t result_bytes(const cg_symbol *f, uint32_t size) {
  cg_type *ft = function_type_of(f->type);
  if (!ft) return size;
  int64_t bytes = type_size(type_target(ft));
  return bytes > result_bytes_in_w() ? static_cast<uint32_t>(bytes) : 0;
}

// Where the callers of a function read its result: the start of its parameter block,
// and of its group's home's, where a call through a pointer reads it. False while one
// of them has no place.
bool result_parts(const layout_state &st, cg_symbol *f, std::vector<frame_part> &out) {
  for (cg_symbol *home : {f, param_block_home(f)}) {
    auto it = st.frames.find(home);
    if (it == st.frames.end() || !it->second.placed || it->second.parts.empty()) return false;
    const frame_part &block = params_part(it->second);
    out.push_back({block.at, result_bytes(f, block.size)});
  }
  return true;
}

frame_maps maps_below(const layout_state &st, const cg_symbol *f) {
  frame_maps maps;
  frame_bounds b = bounds_of(f);
  std::unordered_set<const cg_symbol *> seen{f};
  for (const cg_symbol *c : b.whole) mark_frame(st, c, maps.whole, seen);
  seen = {f};
  for (const std::vector<cg_symbol *> *list : {&b.whole, &b.params})
    for (const cg_symbol *c : *list) mark_frame(st, c, maps.params, seen);
  for (cg_symbol *c : b.results) {
    std::vector<frame_part> read;
    if (!result_parts(st, c, read)) mark_frame(st, c, maps.params, seen);
    for (const frame_part &p : read) maps.params.take(p.at, p.size);
  }
  return maps;
}

// The lowest start from `start` on for a frame of `rest` bytes and a parameter block
// above them, within one space, where the block lies clear of the blocks in `avoid`.
uint32_t start_clear_of(const layout_state &st, uint32_t start, uint32_t rest, uint32_t params,
                        const std::vector<frame_part> &avoid) {
  for (;;) {
    uint32_t at = st.chunks.empty() ? start : fit_in_chunk(st, start, rest + params);
    auto met = std::find_if(avoid.begin(), avoid.end(), [&](const frame_part &p) {
      return params && p.size && at + rest < p.at + p.size && p.at < at + rest + params;
    });
    if (met == avoid.end()) return at;
    start = met->at + met->size - rest;
  }
}

// The lowest address from the tree's base, in the spaces' search order, where `low` bytes
// free of what lies below every part are followed by `high` bytes free of what lies below
// the parameter block, all within one space; or none.
uint32_t free_run(const layout_state &st, const frame_maps &maps, uint32_t low, uint32_t high) {
  for (size_t k = 0; k < st.chunks.size(); k++) {
    const chunk &c = st.chunks[st.search_order.empty() ? k : st.search_order[k]];
    for (uint32_t at = std::max(st.base, c.base); at + low + high <= c.base + c.room; at++)
      if (maps.whole.free(at, low) && maps.params.free(at + low, high)) return at;
  }
  return no_start;
}

// The temporaries and save slots (n bytes) where no space has a run for them whole: in
// pieces, each as long as a run has room for, cut where no temporary spans the cut and
// not between the save slots (whose code selects their bank once). Empty where they do
// not fit so either.
std::vector<frame_part> temp_pieces(const layout_state &st, frame_maps &maps, const cg_symbol *f, uint32_t n,
                                    std::vector<uint32_t> &cuts) {
  const std::vector<bool> &joins = f->fn().temp_joins;
  const uint32_t temps = static_cast<uint32_t>(f->fn().temp_size);
  auto may_cut = [&](uint32_t c) { return c == n || (c <= temps && (c >= joins.size() || !joins[c])); };
  frame_maps trial = maps;
  std::vector<frame_part> pieces;
  for (uint32_t from = 0; from < n;) {
    uint32_t to = n, at = no_start;
    for (; to > from; to--)
      if (may_cut(to) && (at = free_run(st, trial, to - from, 0)) != no_start) break;
    if (to == from) {
      cuts.clear();
      return {};
    }
    trial.take(at, to - from);
    pieces.push_back({at, to - from});
    if (from) cuts.push_back(from);
    from = to;
  }
  maps = trial;
  return pieces;
}

// Every part from the lowest address the frame may take: one run, or by parts over
// several auto spaces each part within one space, in the lowest bytes that nothing below
// the function holds. `below` is where the frames of everything below the function end,
// `below_params` where those end that only its parameter block lies above; `avoid` the
// blocks that its parameter block lies clear of (of the calls whose results it takes).
void place_parts(const layout_state &st, frame &fr, const cg_symbol *f, uint32_t below, uint32_t below_params,
                 const std::vector<frame_part> &avoid) {
  fr.size = frame_size(f);
  fr.parts.clear();
  fr.cuts.clear();
  std::vector<uint32_t> sizes = part_sizes(f, fr.size);
  const uint32_t params = sizes.back(), rest = fr.size - params;
  if (st.chunks.empty() || !st.by_parts) {
    uint32_t start = std::max(below, below_params > rest ? below_params - rest : 0);
    uint32_t at = start_clear_of(st, start, rest, params, avoid);
    for (uint32_t n : sizes) {
      fr.parts.push_back({at, n});
      at += n;
    }
    fr.start = fr.parts.front().at;
    fr.end = at;
    fr.placed = true;
    return;
  }
  frame_maps maps = maps_below(st, f);
  // past everything: where a part goes that no space has room for (the layout fails)
  uint32_t past = std::max<uint32_t>(st.base, static_cast<uint32_t>(maps.params.taken.size()));
  past = std::max(past, st.chunks.back().base);
  // one bank for the whole frame when the layout may leave gaps: its code selects the
  // bank once
  uint32_t whole = st.whole_first ? free_run(st, maps, rest, params) : no_start;
  uint32_t at = whole;
  std::vector<frame_part> pieces;
  for (size_t k = 0; k < sizes.size(); k++) {
    uint32_t n = sizes[k];
    if (whole == no_start && n) {
      at = k + 1 < sizes.size() ? free_run(st, maps, n, 0) : free_run(st, maps, 0, n);
      if (at == no_start && k == 0) pieces = temp_pieces(st, maps, f, n, fr.cuts);
      if (!pieces.empty() && k == 0) {
        at = pieces.front().at, n = pieces.front().size;
        for (const frame_part &p : pieces) past = std::max(past, p.at + p.size);
      } else {
        if (at == no_start) at = past;
        maps.take(at, n);
        past = std::max(past, at + n);
      }
    }
    fr.parts.push_back({at, n});
    if (whole != no_start || n) at += n;
  }
  if (!pieces.empty()) fr.parts.insert(fr.parts.end(), pieces.begin() + 1, pieces.end());
  if (whole == no_start) {
    // an empty part (no parameters, no temporaries) names the address after the part
    // before it, or the first part's
    uint32_t first = no_start;
    for (const frame_part &p : fr.parts)
      if (p.size) {
        first = p.at;
        break;
      }
    if (first == no_start) first = std::max(st.base, st.chunks.front().base);
    uint32_t after = first;
    for (frame_part &p : fr.parts)
      if (p.size) after = p.at + p.size;
      else p.at = after;
  }
  fr.start = fr.parts.front().at;
  fr.end = std::max(below, below_params);
  for (const frame_part &p : fr.parts) fr.end = std::max(fr.end, p.at + p.size);
  fr.placed = true;
}

void place_one(void *context, cg_symbol *f, int32_t);
uint32_t end_below(layout_state &st, cg_symbol *c, std::unordered_set<const cg_symbol *> &seen);

// The functions that one pointer may call take their arguments at one address: their
// frames all start above every callee of any of them, and the common parameter block
// lies above the temporaries and autos of the largest of them. The call through the
// pointer stores into that block, and each of them reads its parameters there. A member
// that calls another member keeps its parameters in its own autos (copied on entry):
// only its parameter block lies at the common address, the rest of its frame above the
// frames of the whole group, and above those of the members placed before it: a member
// that reaches fewer members goes first.
void place_group(layout_state &st, const std::vector<cg_symbol *> &group) {
  for (cg_symbol *m : group) st.frames[m].visiting = true;
  uint32_t start = st.base, below = 0, params = 0;
  std::vector<std::pair<size_t, cg_symbol *>> callers;  // members that reach others
  for (cg_symbol *m : group) {
    if (!lays_out(m)) continue;
    for (cg_symbol *c : callees_of(m)) {
      if (std::find(group.begin(), group.end(), c) != group.end()) continue;
      place_one(&st, c, 0);
      std::unordered_set<const cg_symbol *> seen(group.begin(), group.end());
      start = std::max(start, end_below(st, c, seen));
    }
    if (size_t reached = param_group_members_reached(m).size()) callers.push_back({reached, m});
    else below = std::max(below, frame_size(m) - param_bytes(m));
    params = std::max(params, param_bytes(m));
  }
  start = fit_in_chunk(st, start, below + params);
  const uint32_t common = start + below;
  uint32_t top = common + params;
  for (cg_symbol *m : group) {
    frame &fr = st.frames[m];
    fr.visiting = false;
    if (!lays_out(m)) continue;
    fr.size = frame_size(m);
    std::vector<uint32_t> sizes = part_sizes(m, fr.size);
    fr.cuts.clear();
    fr.parts.assign(sizes.size(), frame_part{common, 0});
    fr.parts.back() = {common, sizes.back()};
    fr.start = start;
    fr.end = common + sizes.back();
    if (param_group_members_reached(m).empty()) {
      uint32_t at = start;
      for (size_t k = 0; k + 1 < sizes.size(); k++) {
        fr.parts[k] = {at, sizes[k]};
        at += sizes[k];
      }
    }
    fr.placed = true;
    st.top = std::max(st.top, fr.end);
  }
  std::stable_sort(callers.begin(), callers.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  for (auto &[reached, m] : callers) {
    frame &fr = st.frames[m];
    std::vector<uint32_t> sizes = part_sizes(m, fr.size);
    uint32_t at = fit_in_chunk(st, top, fr.size - sizes.back());
    fr.start = at;
    for (size_t k = 0; k + 1 < sizes.size(); k++) {
      fr.parts[k] = {at, sizes[k]};
      at += sizes[k];
    }
    fr.end = std::max(fr.end, at);
    top = std::max(top, at);
    st.top = std::max(st.top, fr.end);
  }
}

// Where the frames of a callee and of everything below it end. A callee with no frame
// here (another module's function, which may call back into this one), or one of a
// pointer group still being laid out (its frame comes above this caller's), passes on
// the frames of what it calls, laid out first where the walk has not come to them.
uint32_t end_below(layout_state &st, cg_symbol *c, std::unordered_set<const cg_symbol *> &seen) {
  if (!seen.insert(c).second) return st.base;
  if (lays_out(c)) {
    auto it = st.frames.find(c);
    if (it != st.frames.end() && it->second.placed) return it->second.end;
    if (it == st.frames.end() || !it->second.visiting) return st.base;
  }
  uint32_t end = st.base;
  for (cg_symbol *d : callees_of(c)) {
    place_one(&st, d, 0);
    end = std::max(end, end_below(st, d, seen));
  }
  return end;
}

// Deepest first: a function's callees are laid out before it.
void place_one(void *context, cg_symbol *f, int32_t) {
  layout_state &st = *static_cast<layout_state *>(context);
  if (!lays_out(f)) return;
  frame &fr = st.frames[f];
  if (fr.placed || fr.visiting) return;
  std::vector<cg_symbol *> group = param_group_of(f);
  if (group.size() > 1 && !params_apart(f)) {
    place_group(st, group);
    return;
  }
  frame &me = fr;
  frame_bounds bounds = bounds_of(f);
  results_met = results_met || !bounds.results.empty();
  uint32_t below = st.base, below_params = st.base;
  std::unordered_set<const cg_symbol *> seen{f};
  // what its callees call back may lead here again (recursion, refused later)
  me.visiting = true;
  for (cg_symbol *c : bounds.whole) below = std::max(below, end_below(st, c, seen));
  seen = {f};
  for (cg_symbol *c : bounds.params) below_params = std::max(below_params, end_below(st, c, seen));
  std::vector<frame_part> avoid;
  for (cg_symbol *c : bounds.results) {
    place_one(&st, c, 0);
    if (!result_parts(st, c, avoid)) below_params = std::max(below_params, end_below(st, c, seen));
  }
  me.visiting = false;
  place_parts(st, me, f, below, below_params, avoid);
  st.top = std::max(st.top, me.end);
}

// The auto spaces in the order they are taken: a module without main leaves the first
// banks to the main module.
std::vector<cg_region *> auto_spaces_in_order() {
  std::vector<cg_region *> spaces = stack_regions;
  if (module_without_main) std::reverse(spaces.begin(), spaces.end());
  return spaces;
}

// The bytes of an auto space that the global objects take: as placed, or none (the frames
// laid out as if they had every byte).
using used_bytes = uint32_t (*)(const cg_region *);
uint32_t no_globals(const cg_region *) { return 0; }

// The first auto space with room for every frame (the first one when none has).
cg_region *choose_space(uint32_t bytes, used_bytes used = region_used_size) {
  std::vector<cg_region *> spaces = auto_spaces_in_order();
  for (cg_region *r : spaces)
    if (r->size >= used(r) + bytes) return r;
  return spaces.empty() ? nullptr : spaces.front();
}

// Bit autos do not share the frames' bytes: each takes a bit of its own in the
// compiled-stack psect of a bit region with room (the frames are static all the same).
// They get their bits once every frame has its bytes.
std::vector<cg_symbol *> pending_bit_autos;
std::unordered_map<const cg_region *, uint32_t> bit_autos;  // bits taken per bit region

uint32_t bytes_in_use(const cg_region *r) {
  uint32_t n = region_used_size(r) + compiled_stack_end(r);
  for (const cg_region *b : bit_regions)
    if (b->parent == r) n += (bit_autos[b] + 7) / 8;
  return n;
}

cg_region *bit_auto_space() {
  for (cg_region *r : in_module_order(bit_regions)) {
    // the compiled-stack bits have a psect of their own, which starts on a byte: a bit
    // that starts a new byte needs a free byte in the region and its parents
    if (bit_autos[r] % 8 != 0) return r;
    bool room = r->size >= region_used_size(r) + (bit_autos[r] + 7) / 8 + 1;
    for (const cg_region *p = r->parent; room && p; p = p->parent)
      if (p->size && p->size < bytes_in_use(p) + 1) room = false;
    if (room) return r;
  }
  return nullptr;
}

void give_bit_addresses() {
  for (cg_symbol *a : pending_bit_autos) {
    cg_region *r = bit_auto_space();
    if (!r) {
      if (!first_report(a, REPORTED_NO_REGION)) continue;
      set_position_of_symbol(a);
      message(1250, 1u, "byte", symbol_asm_name(a));
      continue;
    }
    a->region = r;
    a->address = bit_autos[r]++;
    a->flags2 |= S2_REFERENCED;
  }
  pending_bit_autos.clear();
}

// Each function's frame per auto space, for the reports.
std::unordered_map<const cg_symbol *, std::vector<frame_area>> areas;

void record_area(const cg_symbol *f, const cg_region *space, uint32_t at, uint32_t size) {
  if (!size || !space) return;
  std::vector<frame_area> &list = areas[f];
  for (frame_area &a : list)
    if (a.space == space) {
      uint32_t end = std::max(a.start + a.size, at + size);
      a.start = std::min(a.start, at);
      a.size = end - a.start;
      return;
    }
  list.push_back({space, at, size});
  auto rank = [](const cg_region *r) {
    return std::find(stack_regions.begin(), stack_regions.end(), r) - stack_regions.begin();
  };
  std::stable_sort(list.begin(), list.end(),
                   [&](const frame_area &x, const frame_area &y) { return rank(x.space) < rank(y.space); });
}

// Each part of the frame at its address within its space (space_of gives the space and
// the address there): the auto-area symbol at the temporaries, the function and its
// parameter-area symbol at the parameter block.
template <typename SpaceOf>
void give_addresses(cg_symbol *f, const frame &fr, SpaceOf space_of) {
  cg_symbol *pa = func_param_symbol(f), *aa = func_auto_symbol(f);
  // a function that another module may call through a pointer takes its parameters in
  // the shared argument area, whatever its frame holds
  auto params_in_shared_area = [&] {
    if (!params_apart(f)) return;
    pa->region = f->region = shared_argument_region();
    pa->address = f->address = 0;
  };
  f->make_fn().temp_pieces.clear();
  if (fr.parts.empty()) {
    params_in_shared_area();
    return;
  }
  size_t k = 0;
  // a local's frame offset counts from the frame's bottom, where its temporaries lie
  const uint32_t bottom = fr.parts.front().at;
  auto next = [&](uint32_t &at) {
    const frame_part &p = fr.parts[k++];
    cg_region *space = space_of(p.at, at);
    record_area(f, space, at, p.size);
    return space;
  };
  uint32_t at = 0;
  aa->region = next(at);
  aa->address = at;
  for (cg_symbol *a : f->fn().autos) {
    if (!auto_keeps_frame_bytes(a)) {
      // no address to claim: no label, no debug record
      a->flags2 &= ~S2_REFERENCED;
      a->region = nullptr;
      a->address = 0;
    } else if (symbol_is_bit(a)) {
      pending_bit_autos.push_back(a);
    }
  }
  for (cg_symbol *a : frame_autos(f)) {
    a->offset = static_cast<int32_t>(fr.parts[k].at - bottom);
    a->region = next(at);
    a->address = at;
    a->flags2 |= S2_REFERENCED;
  }
  for (cg_symbol *a : f->fn().autos)
    if (const cg_symbol *owner = bytes_owner(a); owner != a) {
      a->offset = owner->offset;
      a->region = owner->region;
      a->address = owner->address;
      a->flags2 |= S2_REFERENCED;
    }
  pa->region = f->region = next(at);
  pa->address = f->address = at;
  for (size_t j = 0; j < fr.cuts.size(); j++) {
    cg_symbol *piece = temp_piece_symbol(f, j + 1);
    piece->region = next(at);
    piece->address = at;
    f->make_fn().temp_pieces.push_back({fr.cuts[j], piece});
    std::vector<uint32_t> &avoided = f->make_fn().temp_cuts_avoided;
    if (std::find(avoided.begin(), avoided.end(), fr.cuts[j]) == avoided.end()) avoided.push_back(fr.cuts[j]);
  }
  params_in_shared_area();
  assign_param_regs(f);
}

void lay_out(layout_state &st) {
  if (cg_symbol *main_function = cg_find_key("_main"))
    // Every edge orders the frames: a call made among the arguments of another call runs
    // while that callee's stored arguments wait, or leaves the result that the first
    // store reads, so its frame is placed before the callee's.
    walk_from_root(main_function, place_one, &st, 0, WALK_FUNCTIONS | WALK_DEEPEST_FIRST, false);
  for (interrupt_level *level : interrupt_levels) {
    st.base = st.top;
    // The walk meets the level's copies of its functions.
    cur_level_mask = static_cast<uint16_t>(1u << level->number);
    for (cg_symbol *root : level->roots) walk_from_root(root, place_one, &st, 0, WALK_FUNCTIONS | WALK_DEEPEST_FIRST, false);
  }
  cur_level_mask = 1;
}

// The function to name when the frames do not fit: the lowest frame that passes the end
// of its space (the frames above it were pushed up by it), else the first function.
cg_symbol *frame_that_does_not_fit(const layout_state &st, const std::vector<cg_symbol *> &functions,
                                   uint32_t room) {
  cg_symbol *found = nullptr;
  uint32_t lowest = 0;
  for (cg_symbol *f : functions) {
    auto it = st.frames.find(f);
    if (it == st.frames.end() || !it->second.placed || it->second.size == 0) continue;
    const frame &fr = it->second;
    bool fits = true;
    for (const frame_part &p : fr.parts) {
      const chunk *c = chunk_of(st, p.at);
      fits = fits && (p.size == 0 || p.at + p.size <= (c ? c->base + c->room : room));
    }
    if (fits) continue;
    if (!found || fr.start < lowest) found = f, lowest = fr.start;
  }
  return found ? found : functions.empty() ? nullptr : functions.front();
}

void report_frames_too_big(cg_symbol *f, uint32_t bytes) {
  if (!f || !first_report(f, REPORTED_NO_FRAME_ROOM)) return;
  // at the function's own line, not where the reader last stood
  set_position_of_symbol(f);
  message(1358, symbol_asm_name(f).c_str(), bytes);
}

// The frame that did not fit, by its parts (from its bottom: the temporaries, each auto
// that takes bytes, the parameter block). A part larger than any space, or one that found no
// room while others of the frame did, is named: the parameter block with 1359 and the
// function, an auto with 1360, the temporaries with 1358. A frame none of whose parts
// found room lies above frames that fill the spaces: 1358 with the function.
void report_frame_overflow(const layout_state &st, cg_symbol *f, uint32_t room, uint32_t bytes) {
  auto it = f ? st.frames.find(f) : st.frames.end();
  if (it == st.frames.end() || it->second.parts.empty()) return report_frames_too_big(f, bytes);
  const std::vector<frame_part> &parts = it->second.parts;
  uint32_t largest = room;
  for (const chunk &c : st.chunks) largest = std::max(largest, c.room);
  auto fits = [&](const frame_part &p) {
    const chunk *c = chunk_of(st, p.at);
    return p.at + p.size <= (c ? c->base + c->room : room);
  };
  auto named = [&](const frame_part &p) { return p.size > largest || !fits(p); };
  bool any_fits = false;
  for (const frame_part &p : parts) any_fits = any_fits || (p.size && fits(p));
  if (!any_fits) {
    bool too_large = false;
    for (const frame_part &p : parts) too_large = too_large || p.size > largest;
    if (!too_large) return report_frames_too_big(f, bytes);
  }
  if (params_part(it->second).size && named(params_part(it->second))) {
    if (!first_report(f, REPORTED_NO_PARAM_ROOM)) return;
    set_position_of_symbol(f);
    message(1359, symbol_asm_name(f).c_str());
    return;
  }
  size_t k = 1;
  for (cg_symbol *a : frame_autos(f)) {
    if (k + 1 < parts.size() && parts[k].size && named(parts[k])) {
      if (!first_report(a, REPORTED_NO_AUTO_ROOM)) return;
      set_position_of_symbol(a);
      message(1360, symbol_c_name(a).c_str());
      return;
    }
    k++;
  }
  report_frames_too_big(f, bytes);
}

// What did not fit, by the figures, when the data memory is too small for it as a whole:
// the bytes of the frames laid out in one space without end (the most that are in use at
// once) and those that the global objects take, against the bytes of every auto space.
// Once, after the message that names the frame (where the whole would fit, that frame's
// part is what found no bank large enough).
void report_data_memory_need(uint32_t frames) {
  static bool reported = false;
  uint32_t globals = 0, room = 0;
  for (const cg_region *r : stack_regions) {
    globals += region_used_size(r);
    room += r->size;
  }
  if (reported || frames + globals <= room) return;
  reported = true;
  message(1694, frames, globals, room);
}

}  // namespace

namespace {

// The bytes that frames spread over the auto spaces take, in all of them.
uint32_t spread_bytes(const layout_state &spread) {
  std::unordered_map<const cg_region *, uint32_t> end;
  for (const auto &[f, fr] : spread.frames) {
    if (!fr.placed) continue;
    for (const frame_part &p : fr.parts)
      if (const chunk *c = chunk_of(spread, p.at); c && p.size)
        end[c->space] = std::max(end[c->space], p.at - c->base + p.size);
  }
  uint32_t total = 0;
  for (const auto &[space, bytes] : end) total += bytes;
  return total;
}

// How the frames are spread over the spaces: whole frames first (split only where no
// space has room for one whole), and the spaces searched in their own order or the
// roomiest first.
struct spread_way {
  bool whole_first, roomiest_first;
};

void lay_out_way(layout_state &st, spread_way way) {
  std::vector<chunk> chunks = std::move(st.chunks);
  st = layout_state{};
  st.chunks = std::move(chunks);
  st.by_parts = true;
  st.whole_first = way.whole_first;
  if (way.roomiest_first) {
    st.search_order.resize(st.chunks.size());
    for (size_t k = 0; k < st.search_order.size(); k++) st.search_order[k] = k;
    std::stable_sort(st.search_order.begin(), st.search_order.end(),
                     [&st](size_t x, size_t y) { return st.chunks[x].room > st.chunks[y].room; });
  }
  lay_out(st);
}

// Where the lowest free bytes of the spaces in their order leave the ends of some banks
// unused (parts that a smaller space's rest could not take went higher, and the frames
// above them found no room), the roomiest spaces taken first may let them fit: whole
// frames, then parts.
constexpr spread_way later_ways[] = {{true, true}, {false, true}};

// No one space holds every frame: they are spread over the auto spaces in turn, each part
// within one space, in the bytes that `used` leaves. True when they fit.
bool spread_once(layout_state &spread, used_bytes used) {
  uint32_t base = 0;
  for (cg_region *r : auto_spaces_in_order()) {
    uint32_t taken = used(r);
    uint32_t room = r->size > taken ? r->size - taken : 0;
    spread.chunks.push_back({r, base, room});
    base += room;
  }
  bool qel12 = chip_params.family == FAMILY_QEL12;
  spread.by_parts = spread.whole_first = qel12;
  lay_out(spread);
  // a frame larger than any bank has room for goes by parts
  if (!qel12 && spread.top > base) lay_out_way(spread, {true, false});
  // whole frames leave gaps at the ends of the banks: without them the frames may fit
  if (spread.top > base) lay_out_way(spread, {false, false});
  // where no way fits, what is reported is what did not fit the one before
  for (const spread_way &way : later_ways) {
    if (spread.top <= base) break;
    layout_state trial;
    trial.chunks = spread.chunks;
    lay_out_way(trial, way);
    if (trial.top <= base) spread = std::move(trial);
  }
  return spread.top <= base;
}

// The frames spread (spread_once); where some parameter block lay clear of a result
// alone, also with the frames of such calls below the blocks, and the one kept that fits
// in fewer bytes. Where neither fits, the second, which leaves the fewest frames free.
bool spread_frames(layout_state &spread, used_bytes used) {
  results_met = false;
  const bool fits = spread_once(spread, used);
  if (!results_met) return fits;
  layout_state below;
  results_below = true;
  const bool fits_below = spread_once(below, used);
  results_below = false;
  if (fits_below ? !fits || spread_bytes(below) < spread_bytes(spread) : !fits) {
    spread = std::move(below);
    return fits_below;
  }
  return fits;
}

// The bytes of each auto space that the frames take when no global object takes any
// (`whole`: the frames laid out in one space); empty when they do not fit even so.
std::unordered_map<const cg_region *, uint32_t> frames_alone(const layout_state &whole) {
  std::unordered_map<const cg_region *, uint32_t> need;
  cg_region *space = choose_space(whole.top, no_globals);
  if (!space) return need;
  if (whole.top <= space->size) {
    need[space] = whole.top;
    return need;
  }
  layout_state spread;
  if (stack_regions.size() < 2 || !spread_frames(spread, no_globals)) return need;
  for (const auto &[f, fr] : spread.frames) {
    if (!fr.placed) continue;
    for (const frame_part &p : fr.parts) {
      const chunk *c = chunk_of(spread, p.at);
      if (p.size) need[c->space] = std::max(need[c->space], p.at - c->base + p.size);
    }
  }
  return need;
}

// The global objects were placed by their weight alone, and left no bank a run that some
// frame's part needs, though the data memory may hold both: where the frames fit when
// nothing else takes bytes, the objects are placed again around the room that they take
// there (the tightest packing, largest first), and the frames laid out anew. Once per
// room: the same room asked for again did not help.
std::unordered_map<const cg_region *, uint32_t> room_asked;

bool ask_room_of_globals(const layout_state &whole) {
  std::unordered_map<const cg_region *, uint32_t> need = frames_alone(whole);
  if (need.empty() || need == room_asked) return false;
  room_asked = need;
  keep_room_for_frames(need);
  return true;
}

// The bytes that the objects take in a packing being tried.
const std::unordered_map<const cg_region *, uint32_t> *tried_packing = nullptr;

uint32_t packed_bytes(const cg_region *r) {
  auto it = tried_packing->find(r);
  return it == tried_packing->end() ? region_used_size(r) : it->second;
}

// The frames found no room around the objects as their weights placed them, nor around
// the room that the frames take alone: the objects may be packed otherwise, and the
// frames spread over what each packing leaves, among the packings that a bounded search
// finds. The first packing around which the frames fit is kept. Once: the frames that
// the next measuring gives may still not fit, and are then reported.
constexpr size_t PACKINGS_TRIED = 400;

bool ask_other_packing() {
  static bool asked = false;
  if (asked || stack_regions.size() < 2) return false;
  asked = true;
  for (const object_packing &p : other_packings(PACKINGS_TRIED)) {
    tried_packing = &p.used;
    layout_state trial;
    const bool fits = spread_frames(trial, packed_bytes);
    tried_packing = nullptr;
    if (fits) {
      keep_packing(p);
      return true;
    }
  }
  return false;
}

}  // namespace

// True when the globals are to be placed again around the frames' room.
static bool layout_frames(const std::vector<cg_symbol *> &functions, bool may_ask_room) {
  layout_state st;
  lay_out(st);
  cg_region *space = choose_space(st.top);
  if (!space) {
    // No auto space at all (no memory spaces for data): frames that need bytes get no
    // address, and the program is refused rather than written with undefined labels.
    for (cg_symbol *f : functions) {
      auto it = st.frames.find(f);
      if (it == st.frames.end() || it->second.size == 0) continue;
      if (!first_report(f, REPORTED_NO_FRAME_ROOM)) break;
      set_position_of_symbol(f);
      message(1358, symbol_asm_name(f).c_str(), st.top);
      break;
    }
    return false;
  }
  frames_end.clear();
  cg_symbol *culprit = nullptr;  // set when the frames do not fit even spread over the spaces
  layout_state spread;
  if (st.top + region_used_size(space) > space->size && stack_regions.size() > 1) {
    // No one space holds them all: the frames are spread over the auto spaces in turn,
    // each frame within one space.
    if (spread_frames(spread, region_used_size)) {
      for (cg_symbol *f : functions) {
        auto it = spread.frames.find(f);
        if (it == spread.frames.end() || !it->second.placed) continue;
        const frame &fr = it->second;
        give_addresses(f, fr, [&](uint32_t at, uint32_t &local) {
          const chunk *c = chunk_of(spread, at);
          local = at - c->base;
          return c->space;
        });
        for (const frame_part &p : fr.parts) {
          const chunk *c = chunk_of(spread, p.at);
          if (p.size) frames_end[c->space] = std::max(frames_end[c->space], p.at - c->base + p.size);
        }
      }
      return false;
    }
    culprit = frame_that_does_not_fit(spread, functions, 0);
  }
  frames_end[space] = st.top;
  for (cg_symbol *f : functions) {
    auto it = st.frames.find(f);
    if (it != st.frames.end() && it->second.placed)
      give_addresses(f, it->second, [&](uint32_t at, uint32_t &local) {
        local = at;
        return space;
      });
  }
  uint32_t used = region_used_size(space);
  if (st.top + used > space->size) {
    if (may_ask_room && (ask_room_of_globals(st) || ask_other_packing())) return true;
    uint32_t room = space->size > used ? space->size - used : 0;
    if (culprit) report_frame_overflow(spread, culprit, 0, st.top);
    else report_frame_overflow(st, frame_that_does_not_fit(st, functions, room), room, st.top);
    report_data_memory_need(st.top);
  }
  return false;
}

namespace {
// The bytes that a call of a function of another module passes in that module's part of
// the shared area: its arguments, or its result where that is larger.
uint32_t declared_call_block(cg_symbol *f) {
  const cg_type *ft = function_type_of(f->type);
  if (!ft) return 0;
  int64_t bytes = 0;
  for (const cg_type *p : ft->params) bytes += std::max<int64_t>(type_size(p), 0);
  return static_cast<uint32_t>(std::max({bytes, type_size(ft->target), static_cast<int64_t>(f->fn().call_size[0])}));
}

bool other_modules_function(const cg_symbol *f) {
  return f && is_function_type(f->type) && !f->fn().func && !(f->flags & (SF_LIBRARY | SF_MADE_UP));
}

// The region whose bytes the shared argument area takes.
cg_region *first_bank_region() {
  cg_region *first = nullptr;
  for (cg_region *r : stack_regions)
    if (r->bank >= 0 && (!first || r->bank < first->bank)) first = r;
  if (!first && !stack_regions.empty()) first = stack_regions.front();
  return first;
}
}  // namespace

cg_region *shared_argument_region() {
  static cg_region *shared = nullptr;
  if (shared) return shared;
  cg_region *first = first_bank_region();
  if (!first) return nullptr;
  shared = new cg_region;
  shared->name = "fpargs";
  shared->parent = first->parent;
  shared->bank = first->bank;
  shared->cls = first->cls;
  shared->size = first->size;
  shared->low = first->low;
  shared->space = first->space;
  shared->flags = RF_STACK;
  shared->bank_class = first->bank_class;
  shared->serial = UINT32_MAX;
  // every module's part starts at the psect's start: the labels of all of them name the
  // same bytes
  // (in the first bank's own class where a module's banks move: they may lie anywhere)
  std::string flags = region_is_movable(first) ? "class=" + first->cls->name + ",space=" + std::to_string(first->space)
                                                : first->psects[PS_CSTACK]->flags;
  shared->psects[PS_CSTACK] = new cg_psect{"fpargs", 13, "ovrld," + flags, shared};
  return shared;
}

uint32_t reserve_shared_argument_area(const std::vector<cg_symbol *> &functions) {
  cg_symbol *outside = outside_function_symbol();  // this build's part bears its label
  uint32_t bytes = outside->fn().call_size[0];
  if (const auto *row = static_cast<const call_size_row *>(hash_lookup(call_size_list, SHARED_AREA_LABEL)))
    bytes = std::max(bytes, row->first);
  for (cg_symbol *f : functions)
    if (in_outside_group(f))
      bytes = std::max(bytes, static_cast<uint32_t>(f->fn().param_size + f->fn().param_extra));
  // The main module's calls of other modules' functions store into their parts: the
  // area is at least as large, also where no object of theirs says how large it is
  // (the main module compiled on its own).
  if (!module_without_main)
    for (cg_symbol *f : functions)
      for (cg_symbol *callee : callees_of(f))
        if (other_modules_function(callee)) bytes = std::max(bytes, declared_call_block(callee));
  // A call of another module's variadic function stores its variable arguments after
  // the named ones, in this area too: as many as the largest such call of this module.
  for (const cg_symbol *f : declared_objects)
    if (is_function_type(f->type) && !f->fn().func && (f->flags & SF_VARIADIC) && !(f->flags & SF_LIBRARY))
      bytes = std::max(bytes, f->fn().call_size[0]);
  outside->make_fn().call_size[0] = bytes;
  cg_region *first = first_bank_region();
  if (!bytes || !first) return bytes;
  first->size = first->size > bytes ? first->size - bytes : 0;
  for (cg_region *r : bit_regions)
    if (r->parent == first) r->size = first->size;
  return bytes;
}

void place_outside_area() {
  cg_symbol *outside = outside_function_if_made();
  if (!outside) return;
  cg_symbol *pa = func_param_symbol(outside);
  pa->region = outside->region = shared_argument_region();
  pa->address = outside->address = 0;
  outside->make_fn().param_size = static_cast<int32_t>(outside->fn().call_size[0]);
}

bool layout_compiled_stack(const std::vector<cg_symbol *> &functions, bool may_ask_room) {
  areas.clear();
  place_outside_area();
  bit_autos.clear();
  pending_bit_autos.clear();
  share_frame_bytes(functions);
  layout_linear_autos(functions);
  bool ask = layout_frames(functions, may_ask_room);
  give_bit_addresses();
  return ask;
}

bool report_shared_frames(const std::vector<cg_symbol *> &functions) {
  compute_level_masks();
  bool found = false;
  for (cg_symbol *f : functions) {
    if (!f->fn().func || (f->flags2 & S2_REENTRANT)) continue;
    uint16_t others = unshared_levels(f);
    // A function without parameters (in its frame or in the shared area), autos or
    // temporaries keeps nothing in memory that a call at another level could overwrite.
    if (!others || (frame_size(f) == 0 && !(params_apart(f) && f->fn().param_size))) continue;
    int lowest = __builtin_ctz(f->fn().func->level_mask), other = __builtin_ctz(others);
    set_position_of_symbol(f);
    message(1361, symbol_c_name(f).c_str(), lowest, other);
    found = true;
  }
  return found;
}

const std::vector<frame_area> &frame_areas(const cg_symbol *function) {
  static const std::vector<frame_area> none;
  auto it = areas.find(function);
  return it == areas.end() ? none : it->second;
}

uint32_t compiled_stack_end(const cg_region *space) {
  auto it = frames_end.find(space);
  return it == frames_end.end() ? 0 : it->second;
}

uint32_t auto_frame_bytes(const cg_symbol *f) {
  uint32_t n = 0;
  for (const cg_symbol *a : f->fn().autos)
    if (auto_keeps_frame_bytes(a) && bytes_owner(a) == a && !auto_in_linear_memory(a))
      n += static_cast<uint32_t>(std::max<int64_t>(type_size(a->type), 0));
  return n;
}
