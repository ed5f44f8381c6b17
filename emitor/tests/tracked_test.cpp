// The tracked state: merges at joins, calls, and the flow over a function's blocks.
#include "test_support.h"
#include "tracked.h"

namespace {

class tracked_test : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    track_reset();
  }
  void TearDown() override {
    track_reset();
    model_test::TearDown();
  }
};

TEST_F(tracked_test, merge_and_overlay) {
  struct row {
    track_pair a, b, merged, overlaid;
  };
  const row rows[] = {
      {{0x60, 0x20}, {0x60, 0x20}, {0x60, 0x20}, {0x60, 0x20}},
      {{0x60, 0x20}, {0x60, 0x60}, {0x20, 0x20}, {0x60, 0x60}},
      {{0x20, 0x20}, {0x40, 0x40}, {0x00, 0x20}, {0x60, 0x60}},
      {{0x00, 0x00}, {0x20, 0x20}, {0x00, 0x00}, {0x20, 0x20}},
  };
  for (const row &r : rows) {
    track_pair m = track_merge_pair(r.a, r.b), o = track_overlay(r.a, r.b);
    EXPECT_EQ(m.known, r.merged.known);
    EXPECT_EQ(m.value & m.known, r.merged.value & r.merged.known);
    EXPECT_EQ(o.known, r.overlaid.known);
    EXPECT_EQ(o.value, r.overlaid.value);
  }
}

TEST_F(tracked_test, set_forget_and_ask) {
  track_set(0x20, 0x20);
  EXPECT_TRUE(track_known_as(0x20, 0x20));
  EXPECT_FALSE(track_known_as(0x20, 0));
  EXPECT_FALSE(track_is_known(0x60));
  EXPECT_EQ(track_known_ones(0x60), 0x20u);
  track_forget(0x20);
  EXPECT_FALSE(track_is_known(0x20));
  EXPECT_EQ(track.touched, 0x60u);
  EXPECT_TRUE(track.dirty);
}

TEST_F(tracked_test, call_sites_merge_into_the_entry_state) {
  cg_symbol *f = object("(v"), *g = object("(v");
  track_joins_stored = true;
  track_measuring = true;
  track_set(0x60, 0x20);
  track_at_call({f, g});
  track_set(0x40, 0x40);  // a second site of f with RP1 different, RP0 alike
  track_at_call({f});
  EXPECT_EQ(function_track(f).entry.known, 0x20u);
  EXPECT_EQ(function_track(f).entry.value & 0x20, 0x20u);
  EXPECT_EQ(function_track(g).entry.known, 0x60u);
  // Before joins are stored nothing accumulates.
  cg_symbol *h = object("(v");
  track_joins_stored = false;
  track_at_call({h});
  EXPECT_FALSE(function_track(h).entry_seen);
}

TEST_F(tracked_test, callee_that_does_not_touch_a_bit_keeps_it_known) {
  cg_symbol *f = object("(v"), *g = object("(v");
  function_track(f).unchanged = ~0x20u;  // f sets RP0 to 1 on exit
  track_set_exit(f, 0x20, 0x20);
  function_track(g).unchanged = ~0x40u;  // g forgets RP1
  track_set(0x60, 0x40);
  track_after_call({f});
  EXPECT_TRUE(track_known_as(0x60, 0x60));
  track_after_call({f, g});  // through a pointer: only what both keep stays known
  EXPECT_FALSE(track_is_known(0x20));
  EXPECT_FALSE(track_is_known(0x40));
}

// The state stored at a join after each arrival: the first is kept, later ones merge in.
TEST_F(tracked_test, arrivals_at_a_join) {
  struct row {
    std::vector<track_pair> arrivals;
    track_pair stored;
  };
  const row rows[] = {
      {{{0x60, 0x20}}, {0x60, 0x20}},
      {{{0x60, 0x20}, {0x60, 0x20}}, {0x60, 0x20}},
      {{{0x60, 0x20}, {0x60, 0x60}}, {0x20, 0x20}},              // RP1 differs: unknown
      {{{0x60, 0x20}, {0x20, 0x20}}, {0x20, 0x20}},              // RP1 unknown on one side
      {{{0x60, 0x00}, {0x00, 0x00}, {0x60, 0x00}}, {0x00, 0x00}},  // an unknown arrival stays
      {{{0x1F, 0x03}, {0x1F, 0x03}, {0x1F, 0x02}}, {0x1E, 0x02}},  // the enhanced bank register
  };
  uint32_t label = 9000;
  track_joins_stored = true;
  for (const row &r : rows) {
    label++;
    track_pair stored;
    for (const track_pair &a : r.arrivals) stored = track_merge_label(label, a);
    EXPECT_EQ(stored.known, r.stored.known) << label;
    EXPECT_EQ(stored.value & stored.known, r.stored.value & r.stored.known) << label;
  }
  // Before the joins are stored, each arrival comes back as it stands.
  track_joins_stored = false;
  track_merge_label(8000, {0x60, 0x20});
  EXPECT_EQ(track_merge_label(8000, {0x60, 0x60}).value, 0x60u);
}

// The state after a call: the callee's unchanged mask and exit state, directly or through
// a pointer to several functions.
TEST_F(tracked_test, state_after_a_call) {
  struct callee {
    uint32_t unchanged;
    track_pair exit;
  };
  struct row {
    track_pair before;
    std::vector<callee> callees;
    track_pair after;
  };
  const uint32_t all = 0xFFFFFFFFu;
  const row rows[] = {
      {{0x60, 0x20}, {{all, {}}}, {0x60, 0x20}},                          // touches nothing
      {{0x60, 0x00}, {{~0x20u, {0x20, 0x20}}}, {0x60, 0x20}},             // leaves RP0 set
      {{0x60, 0x20}, {{~0x20u, {}}}, {0x40, 0x00}},                       // forgets RP0
      {{0x1F, 0x01}, {{~0x1Fu, {0x1F, 0x03}}}, {0x1F, 0x03}},             // leaves bank 3 selected
      {{0x60, 0x00}, {{~0x20u, {0x20, 0x20}}, {~0x20u, {0x20, 0x20}}}, {0x60, 0x20}},  // both alike
      {{0x60, 0x00}, {{~0x20u, {0x20, 0x20}}, {~0x20u, {0x20, 0x00}}}, {0x40, 0x00}},  // exits differ
      {{0x60, 0x40}, {{all, {}}, {~0x40u, {}}}, {0x20, 0x00}},            // one forgets RP1
  };
  int n = 0;
  for (const row &r : rows) {
    n++;
    std::vector<const cg_symbol *> targets;
    for (const callee &c : r.callees) {
      cg_symbol *f = object("(v");
      function_track(f).unchanged = c.unchanged;
      track_set_exit(f, c.exit.known, c.exit.value);
      targets.push_back(f);
    }
    track_forget(0xFFFFFFFFu);
    track_set(r.before.known, r.before.value);
    track_after_call(targets);
    EXPECT_EQ(track.known, r.after.known) << n;
    EXPECT_EQ(track.value & track.known, r.after.value & r.after.known) << n;
  }
}

// Summaries are made callee first: a caller reads only those made before its own, and the
// code written later must leave what its summary says.
TEST_F(tracked_test, call_summaries_follow_their_order) {
  cg_symbol *leaf = object("(v"), *mid = object("(v"), *top = object("(v");
  // Before any summary is made no call reads one.
  EXPECT_FALSE(track_summary_usable(mid, leaf));

  track_summary_begin(leaf);  // leaf: selects bank 2 (RP1 set, RP0 clear)
  track.known = track.value = track.modified = 0;
  track_set(0x60, 0x40);
  EXPECT_TRUE(track_summary_end(leaf, true));
  track_summary_begin(mid);  // mid: touches nothing
  track.known = track.value = track.modified = 0;
  EXPECT_TRUE(track_summary_end(mid, true));
  track_summary_begin(top);  // top: inline assembly
  track.known = track.value = track.modified = 0;
  track_function_opaque = true;
  track_set(0x60, 0x60);
  EXPECT_TRUE(track_summary_end(top, true));
  track_function_opaque = false;

  struct row {
    cg_symbol *caller, *callee;
    bool usable;
  };
  const row rows[] = {{mid, leaf, true}, {top, leaf, true}, {top, mid, true},
                      {leaf, mid, false}, {mid, top, false}, {leaf, leaf, false}};
  for (const row &r : rows) EXPECT_EQ(track_summary_usable(r.caller, r.callee), r.usable);

  EXPECT_EQ(function_track(leaf).exit.known, 0x60u);
  EXPECT_EQ(function_track(leaf).exit.value, 0x40u);
  EXPECT_EQ(function_track(leaf).unchanged, ~0x60u);
  EXPECT_EQ(function_track(mid).unchanged, ~0u);
  EXPECT_EQ(function_track(top).unchanged, 0u);  // opaque: changes everything, leaves nothing known
  EXPECT_EQ(function_track(top).exit.known, 0u);

  // After a call of leaf the caller knows bank 2; across mid it keeps what it had.
  track.dirty = true;
  track_set(0x160, 0x20);
  track_after_call({mid});
  EXPECT_TRUE(track_known_as(0x160, 0x20));
  track_after_call({leaf});
  EXPECT_TRUE(track_known_as(0x60, 0x40));
  EXPECT_TRUE(track_known_as(0x100, 0));

  // The written code is checked against the summary: the same state passes, another fails.
  track.known = 0x60, track.value = 0x40, track.modified = 0x60;
  EXPECT_TRUE(track_summary_end(leaf, false));
  track.value = 0x20;
  EXPECT_FALSE(track_summary_end(leaf, false));

  track_summaries_clear();
  EXPECT_FALSE(track_summary_usable(mid, leaf));
}

TEST_F(tracked_test, flow_over_blocks_merges_at_joins) {
  // 0 -> 1, 0 -> 2, 1 -> 3, 2 -> 3, 3 -> 3: block 1 sets RP0, block 2 clears it, both set RP1.
  cg_symbol *f = object("(v");
  function_track(f).after_entry = {0x60, 0x00};
  std::vector<track_block> b(4);
  b[1].preds = {0};
  b[2].preds = {0};
  b[3].preds = {1, 2, 3};
  b[1].generated = {0x60, 0x60};
  b[1].unchanged = ~0x60u;
  b[2].generated = {0x60, 0x40};
  b[2].unchanged = ~0x60u;
  int passes = flow_blocks(f, b, nullptr);
  EXPECT_LE(passes, TRACK_FLOW_PASSES);
  EXPECT_EQ(b[0].in.known, 0x60u);
  EXPECT_EQ(b[3].in.known, 0x40u);
  EXPECT_EQ(b[3].in.value, 0x40u);
  EXPECT_EQ(function_track(f).exit.known, 0x40u);
  EXPECT_EQ(function_track(f).unchanged, ~0x60u & ~0x60u);
}

TEST_F(tracked_test, flow_stops_at_the_pass_bound) {
  // A chain listed against its flow settles one block per pass, and stops after five passes.
  cg_symbol *f = object("(v");
  std::vector<track_block> b(12);
  for (int32_t i = 1; i < 11; i++) b[i].preds = {i + 1};
  b[11].preds = {0};
  b[0].generated = {0x20, 0x20};
  b[0].unchanged = ~0x20u;
  static int remeasured;
  remeasured = 0;
  int passes = flow_blocks(f, b, [] { remeasured++; });
  EXPECT_EQ(passes, TRACK_FLOW_PASSES);
  EXPECT_EQ(remeasured, TRACK_FLOW_PASSES);
}

TEST_F(tracked_test, report_of_a_function_header) {
  cg_symbol *f = object("(v");
  EXPECT_EQ(tracked_report(f), "");
  track_set_entry(f, 0x60, 0x20);
  function_track(f).unchanged = ~0x20u;
  track_set_exit(f, 0x20, 0);
  EXPECT_EQ(tracked_report(f), "; Tracked objects:\n;\t\tOn entry : 60/20\n;\t\tOn exit  : 60/0\n;\t\tUnchanged: 40/0\n");
}

}  // namespace
