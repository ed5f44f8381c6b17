// The scan of main's leading statements: which objects of the global list main gives
// their first value, where the scan stops, and which objects a use before or beside the
// assignment keeps out.
#include "mainscan.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "build.h"
#include "callgraph.h"
#include "flags.h"
#include "operators.h"
#include "test_support.h"

namespace {

// Fixture for the scans of main: each function's statements live in lists, keyed by its symbol,
// and both helpers hand the scanner a lookup into that map, so a test builds main and its callees
// just by filling lists.
class mainscan_test : public model_test {
 protected:
  static cg_symbol *global(const std::string &name, const char *type = "uc") { return named(name, type); }
  // With body false no function record is made, which the rows use as a function without a body.
  cg_symbol *function(const std::string &name, bool body = true) {
    cg_symbol *f = named(name, "(v");
    if (body) new_func(f);
    return f;
  }
  // a call node as the reader leaves it (the callee on the left, no arguments)
  static cg_node *call_of(cg_node *callee) {
    // The call node starts as a copy of the callee node, then gets the call operator, loses the
    // symbol and takes the callee as its left operand.
    cg_node *n = copy_node(callee);
    n->op = OP_CALL;
    n->sym = nullptr;
    n->left = callee;
    return n;
  }
  static cg_node *call(cg_symbol *f) { return call_of(make_ident(f)); }
  std::vector<std::string> scan(const cg_symbol *main_function, const std::vector<cg_symbol *> &globals) {
    std::vector<std::string> names;
    // std::map's operator[] inserts an empty list for a function never given statements, so such a
    // callee reads as having no statements, and the returned reference stays valid.
    for (const cg_symbol *s : scan_main_start(main_function, globals, [this](const cg_symbol *f) -> const statement_list & {
           return lists[f];
         }))
      names.push_back(s->name);
    return names;
  }
  // Same lookup as scan, but the scanner starts from the objects already known to be assigned and
  // returns those it keeps.
  std::vector<std::string> first_stores(const cg_symbol *main_function, const std::vector<cg_symbol *> &assigned) {
    std::vector<std::string> names;
    for (const cg_symbol *s : main_stores_first(main_function, assigned, [this](const cg_symbol *f) -> const statement_list & {
           return lists[f];
         }))
      names.push_back(s->name);
    return names;
  }
  std::map<const cg_symbol *, statement_list> lists;
};

TEST_F(mainscan_test, leading_assignments_until_the_scan_stops) {
  // _ms_c is stored only after a compound assignment, and _ms_arr and _ms_fp are never stored as
  // plain objects, so none of the three is expected in any result.
  cg_symbol *a = global("_ms_a"), *b = global("_ms_b"), *c = global("_ms_c"), *d = global("_ms_d");
  cg_symbol *arr = global("_ms_arr", "[2uc"), *fp = global("_ms_fp", "*(v");
  cg_symbol *init = function("_ms_init"), *branchy = function("_ms_branchy"), *ext = function("_ms_ext", false);
  cg_symbol *marked = function("_ms_marked");
  // The flag alone makes a call of this function end the scan, although its statement list stays
  // empty.
  marked->flags2 |= S2_NOT_PLAIN_CALL;
  // init's single store lets the scan pass through its call; branchy's conditional jump stops the
  // scan inside the call.
  lists[init] = {expr("= _ms_d 4")};
  lists[branchy] = {expr("$ != _ms_d 0 7")};
  std::vector<cg_symbol *> globals{a, b, c, d, arr, fp};
  struct row {
    const char *what;
    std::vector<cg_node *> statements;
    std::vector<std::string> assigned;
  };
  const std::vector<row> rows = {
      {"plain assignments, arrays passed over", {expr("= _ms_a 5"), expr("= _ms_b _ms_a"), expr("= *U + &U _ms_arr 1 3")},
       {"_ms_a", "_ms_b"}},
      {"a conditional jump ends the scan", {expr("= _ms_a 5"), expr("$ != _ms_a 0 7"), expr("= _ms_b 1")}, {"_ms_a"}},
      {"zero before the first label is passed over, after it counted",
       {expr("= _ms_a 0"), expr(":U 9"), expr("= _ms_b 0")}, {"_ms_b"}},
      {"the left operand of another operator is marked, not taken",
       {expr("=+ _ms_c 1"), expr("= _ms_c 2"), expr("= _ms_a 3")}, {"_ms_a"}},
      {"a plain call whose statements pass, and one without a body", {call(init), call(ext), expr("= _ms_a 1")},
       {"_ms_a"}},
      {"a call of a function whose statements stop the scan", {expr("= _ms_a 1"), call(branchy), expr("= _ms_b 1")},
       {"_ms_a"}},
      {"a call of a function marked as ending the scan", {call(marked), expr("= _ms_a 1")}, {}},
      {"a call through a pointer", {call_of(expr("*U _ms_fp")), expr("= _ms_a 1")}, {}},
  };
  for (const row &r : rows) {
    // A row's scan may leave S2_NOT_START_VALUE on an object (the compound assignment of _ms_c,
    // for one); clearing it first keeps rows independent of their order.
    for (cg_symbol *s : globals) s->flags2 &= ~S2_NOT_START_VALUE;
    // Each row gets its own main, named by its index (rows 0 to 7), so its statements land under a
    // fresh key.
    cg_symbol *main_function = function("_ms_main_" + std::to_string(&r - rows.data()));
    lists[main_function] = r.statements;
    EXPECT_EQ(scan(main_function, globals), r.assigned) << r.what;
  }
  // With no main there is nothing to scan and the result is empty.
  EXPECT_TRUE(scan(nullptr, globals).empty());
  // only objects of the list given
  cg_symbol *main_function = function("_ms_main_other");
  lists[main_function] = {expr("= _ms_a 5")};
  // _ms_a is assigned by main but is not in the list passed, so nothing comes back.
  EXPECT_TRUE(scan(main_function, {b}).empty());
}

// Of the objects main assigns, those that nothing reads before main's store: the start-up
// code leaves them as they are, so any read that may come first keeps an object out.
TEST_F(mainscan_test, objects_stored_before_any_read) {
  cg_symbol *a = global("_fs_a"), *b = global("_fs_b"), *c = global("_fs_c");
  // Only declared so that the pointer read in the rows resolves to a known object.
  global("_fs_p", "*uc");  // read through in the statements, never itself a candidate
  cg_symbol *port = global("_fs_port"), *shared = global("_fs_shared", "Vuc"), *flag = global("_fs_flag", "b");
  // An absolute address makes a store to _fs_port a write the hardware sees.
  port->flags |= SF_ABSOLUTE;
  cg_symbol *reads_a = function("_fs_reads_a"), *writes_port = function("_fs_writes_port"), *ext = function("_fs_ext", false);
  cg_symbol *loop = function("_fs_loop"), *asm_body = function("_fs_asm");
  lists[reads_a] = {expr("= _fs_c _fs_a")};
  lists[writes_port] = {expr("= _fs_port 1")};
  // loop's only statement is a call of loop itself, the recursion one row expects to end the walk.
  lists[loop] = {call(loop)};
  // A bare assembly node is the whole body of _fs_asm.
  cg_node *line = new_node(OP_ASM);
  lists[asm_body] = {line};
  // _fs_port and _fs_p are left out, so they can only end the walk, never be kept; _fs_shared is
  // volatile and _fs_flag is a bit.
  std::vector<cg_symbol *> assigned{a, b, c, shared, flag};
  struct row {
    const char *what;
    std::vector<cg_node *> statements;
    std::vector<std::string> kept;
  };
  const std::vector<row> rows = {
      {"stored first, then read", {expr("= _fs_a 5"), expr("= _fs_b _fs_a")}, {"_fs_a", "_fs_b"}},
      {"read before its store", {expr("= _fs_b _fs_a"), expr("= _fs_a 5")}, {"_fs_b"}},
      {"read on the right of its own store", {expr("= _fs_a + _fs_a 1")}, {}},
      {"read by a called function", {expr("= _fs_b 1"), call(reads_a), expr("= _fs_a 2")}, {"_fs_b"}},
      {"a label between is passed", {expr("= _fs_a 1"), expr(":U 9"), expr("= _fs_b 2")}, {"_fs_a", "_fs_b"}},
      {"a jump ends the walk", {expr("= _fs_a 1"), expr("$U 9"), expr("= _fs_b 2")}, {"_fs_a"}},
      {"reading through a pointer ends it", {expr("= _fs_a 1"), expr("= _fs_c *U _fs_p"), expr("= _fs_b 2")}, {"_fs_a"}},
      {"a write the hardware sees ends it", {expr("= _fs_a 1"), expr("= _fs_port 3"), expr("= _fs_b 2")}, {"_fs_a"}},
      {"so does one in a called function", {expr("= _fs_a 1"), call(writes_port), expr("= _fs_b 2")}, {"_fs_a"}},
      {"a call of code without a body ends it", {expr("= _fs_a 1"), call(ext), expr("= _fs_b 2")}, {"_fs_a"}},
      {"a recursive call ends it", {expr("= _fs_a 1"), call(loop), expr("= _fs_b 2")}, {"_fs_a"}},
      {"inline assembly in a called function ends it", {expr("= _fs_a 1"), call(asm_body), expr("= _fs_b 2")},
       {"_fs_a"}},
      {"a bit object stays cleared, a write to a volatile one ends the walk",
       {expr("= _fs_flag 1"), expr("= _fs_a 2"), expr("= _fs_shared 1"), expr("= _fs_b 3")}, {"_fs_a"}},
  };
  for (const row &r : rows) {
    // As above, each row stores its statements under a main of its own.
    cg_symbol *main_function = function("_fs_main_" + std::to_string(&r - rows.data()));
    lists[main_function] = r.statements;
    EXPECT_EQ(first_stores(main_function, assigned), r.kept) << r.what;
  }
  // No main again gives an empty result, whatever objects are assigned.
  EXPECT_TRUE(first_stores(nullptr, assigned).empty());
}

}  // namespace
