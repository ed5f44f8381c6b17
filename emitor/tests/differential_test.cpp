// Random trees over variables and constants of every integer type, before and after
// simplification and lowering, evaluated by the independent evaluator of tree_eval.h
// with random variable values: the variables must end with the same values. The seed is
// fixed; QELC_DIFF_TREES and QELC_DIFF_SEED run more or other trees by hand.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "lower.h"
#include "simplify.h"
#include "test_support.h"
#include "tree_eval.h"
#include "tree_text.h"

namespace {

// One integer type of the tree language. It holds the name that parse_type_string takes and
// type_name_of gives back, its width in bytes, and its signedness; value() derives the type's
// range from the last two.
struct int_type {
  const char *name;
  int bytes;  // 0: the bit type
  bool is_signed;
};

// The bit type "b" must stay last. any_int_type leaves it out by picking among the first
// type_count - 1 entries, and several places use type_count - 1 as its index. Entry 0, "uc", is
// the type shift_count uses for its masked variable.
const int_type int_types[] = {{"uc", 1, false}, {"c", 1, true}, {"ui", 2, false}, {"i", 2, true},
                              {"ul", 4, false}, {"l", 4, true}, {"b", 0, false}};
const int type_count = sizeof int_types / sizeof int_types[0];
// Each type has this many ordinary variables, named _d<name>0 to _d<name>2, plus one _dinc<name>.
// SetUp declares all four for every type.
const int vars_per_type = 3;

class generator {
 public:
  explicit generator(uint32_t seed) : rng(seed) {}

  // Draws from [0, n) by remainder, so n must be positive.
  int pick(int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); }
  bool chance(int percent) { return pick(100) < percent; }

  // Builds a variable name from the type's name and an index; for the type "i" and index 1 it
  // gives "_di1".
  std::string var(int t) { return "_d" + std::string(int_types[t].name) + std::to_string(pick(vars_per_type)); }
  static std::string var(int t, int i) { return "_d" + std::string(int_types[t].name) + std::to_string(i); }
  // Only the increments in comparison() and in statements() case 4 use this variable. It is never
  // an ordinary operand, so no other part of the statement reads it.
  static std::string inc_var(int t) { return "_dinc" + std::string(int_types[t].name); }

  // A value of the type, most often one at an edge of its range.
  int64_t value(int t) {
    const int_type &it = int_types[t];
    if (it.bytes == 0) return pick(2);
    int bits = 8 * it.bytes;
    // The range follows from the width. For 2 bytes, signed gives -32768 to 32767 and unsigned
    // gives 0 to 65535.
    int64_t min = it.is_signed ? -(int64_t{1} << (bits - 1)) : 0;
    int64_t max = it.is_signed ? (int64_t{1} << (bits - 1)) - 1 : (int64_t{1} << bits) - 1;
    switch (pick(12)) {
      case 0: return min;
      case 1: return max;
      case 2: return 0;
      case 3: return 1;
      case 4: return it.is_signed ? -1 : max - 1;
      // A power of two clamped to max, so for signed types 1 << (bits - 1) becomes max.
      case 5: return std::min<int64_t>(max, int64_t{1} << pick(bits));
      // One below a power of two; when pick(bits) is 0 this gives 0.
      case 6: return std::max<int64_t>(min, std::min<int64_t>(max, (int64_t{1} << pick(bits)) - 1));
      // Multiples of 256 up to 65280, clamped to max, so for 1-byte types every choice except 0
      // becomes max.
      case 7: return std::min<int64_t>(max, 0x100 * pick(256));
      case 8: return pick(16);
      default: {
        // The span is max - min + 1, which is 2^32 for the 4-byte types.
        uint64_t span = static_cast<uint64_t>(max - min) + 1;
        // Two draws joined by shift and xor give up to 48 bits, so the remainder can reach every
        // value of a 4-byte range.
        return min + static_cast<int64_t>((static_cast<uint64_t>(rng()) << 16 ^ rng()) % span);
      }
    }
  }

  std::string constant(int t) { return "-> " + std::to_string(value(t)) + " `" + int_types[t].name; }
  std::string convert(const std::string &e, int t) { return "-> " + e + " `" + int_types[t].name; }
  // Leaves out the last entry, the bit type.
  int any_int_type() { return pick(type_count - 1); }
  int any_type() { return pick(type_count); }

  std::string comparison(int depth) {
    static const char *const ops[] = {"<", "<=", ">", ">=", "==", "!="};
    // Both operands share the type s: an integer type 85% of the time, otherwise the bit type.
    int s = chance(85) ? any_int_type() : type_count - 1;
    std::string left;
    if (!inc_taken && s != type_count - 1 && chance(10)) {
      // A post-increment or -decrement tested against a value; one per statement, so
      // that the order of evaluation does not decide the result.
      inc_taken = true;
      // For example "++ _dinci -> 2 `i" steps the variable by 2, with the step written as a
      // constant of the same type.
      left = std::string(chance(50) ? "++ " : "-- ") + inc_var(s) + " -> " + std::to_string(1 + pick(2)) + " `" +
             int_types[s].name;
    } else {
      left = expr(s, depth - 1);
    }
    // Operators come first and their operands follow, so the text is in prefix order.
    return std::string(ops[pick(6)]) + " " + left + " " + (chance(50) ? constant(s) : expr(s, depth - 1));
  }

  // Depth alone does not bound the &&, || and ! cases. They end once a draw reaches the expr or
  // comparison cases, which return a leaf when depth is 0 or below.
  std::string condition(int depth) {
    switch (pick(4)) {
      case 0: return expr(any_type(), depth - 1);
      case 1: return std::string(chance(50) ? "&& " : "|| ") + condition(depth - 1) + " " + condition(depth - 1);
      case 2: return "! " + condition(depth - 1);
      default: return comparison(depth);
    }
  }

  std::string bit_expr(int depth) {
    int bit = type_count - 1;
    // At depth 0 or below, or 20% of the time, a leaf: a bit variable three times in four,
    // otherwise a bit constant.
    if (depth <= 0 || chance(20)) return chance(75) ? var(bit) : constant(bit);
    // Cases 0 and 6 both yield a comparison, so comparisons come 2 times in 7.
    switch (pick(7)) {
      case 0: return comparison(depth);
      case 1: return "! " + condition(depth - 1);
      case 2: return std::string(chance(50) ? "&& " : "|| ") + condition(depth - 1) + " " + condition(depth - 1);
      case 3: {
        static const char *const ops[] = {"&", "|", "^"};
        return std::string(ops[pick(3)]) + " " + bit_expr(depth - 1) + " " + bit_expr(depth - 1);
      }
      case 4: return convert(expr(any_int_type(), depth - 1), bit);
      case 5: return "? " + condition(depth - 1) + " : " + bit_expr(depth - 1) + " " + bit_expr(depth - 1);
      default: return comparison(depth);
    }
  }

  std::string shift_count(int t) {
    // The width is at least 16, so 1-byte types also get counts from 8 to 15.
    int width = 8 * std::max(int_types[t].bytes, 2);
    if (chance(70)) return "-> " + std::to_string(pick(width)) + " `uc";
    // Otherwise the count is a uc variable masked with width / 2 - 1. That is 7 for 1- and 2-byte
    // types and 15 for 4-byte types.
    return "& " + var(0) + " -> " + std::to_string(width / 2 - 1) + " `uc";
  }

  std::string expr(int t, int depth) {
    if (int_types[t].bytes == 0) return bit_expr(depth);
    // Leaves are variables 65% of the time, otherwise constants.
    if (depth <= 0 || chance(20)) return chance(65) ? var(t) : constant(t);
    switch (pick(16)) {
      case 0: case 1: case 2: {
        static const char *const ops[] = {"+", "-", "*", "&", "|", "^"};
        return std::string(ops[pick(6)]) + " " + expr(t, depth - 1) + " " + (chance(50) ? constant(t) : expr(t, depth - 1));
      }
      case 3: {
        static const char *const ops[] = {"/", "%"};
        // A constant divisor may be 0, since value() returns 0 in one case of twelve. The test
        // skips samples in which the original tree divided by zero.
        std::string divisor = chance(60) ? constant(t) : expr(t, depth - 1);
        return std::string(ops[pick(2)]) + " " + expr(t, depth - 1) + " " + divisor;
      }
      case 4: return std::string(chance(50) ? "<< " : ">> ") + expr(t, depth - 1) + " " + shift_count(t);
      case 5: {
        static const char *const ops[] = {"-U", "~"};
        return std::string(ops[pick(2)]) + " " + expr(t, depth - 1);
      }
      case 6: return convert(comparison(depth), t);
      case 7: return convert(std::string(chance(50) ? "&& " : "|| ") + condition(depth - 1) + " " + condition(depth - 1), t);
      case 8: return "? " + condition(depth - 1) + " : " + expr(t, depth - 1) + " " + expr(t, depth - 1);
      case 9: case 10: return convert(expr(any_type(), depth - 1), t);
      case 11: return "; " + expr(any_type(), depth - 1) + " " + expr(t, depth - 1);
      case 12: {
        // A rotation written with shifts.
        int k = 1 + pick(8 * int_types[t].bytes - 1);
        std::string x = var(t);
        return std::string(chance(50) ? "| " : "+ ") + "<< " + x + " -> " + std::to_string(k) + " `uc >> " + x + " -> " +
               std::to_string(8 * int_types[t].bytes - k) + " `uc";
      }
      default: {
        static const char *const ops[] = {"+", "-", "&", "|"};
        return std::string(ops[pick(4)]) + " " + expr(t, depth - 1) + " " + constant(t);
      }
    }
  }

  // One to three statements of a kind the lowering splits.
  std::vector<std::string> statements() {
    // The flag is cleared per call, so each statement group may hold one increment.
    inc_taken = false;
    int t = any_int_type();
    // Depth runs from 1 to 4.
    int depth = 1 + pick(4);
    switch (pick(10)) {
      case 0: {
        static const char *const ops[] = {"=+", "=-", "=*", "=&", "=|", "=^", "=/", "=%", "=<<", "=>>"};
        int o = pick(10);
        // The shift forms (o 8 and 9) take a shift count; the divisions (o 6 and 7) usually take a
        // constant divisor.
        std::string right = o >= 8 ? shift_count(t) : o >= 6 && chance(60) ? constant(t) : expr(t, depth);
        return {std::string(ops[o]) + " " + var(t) + " " + right};
      }
      case 1: {
        // The label number, from 90000 to 90999, is shared by the "$" statement and the ":U"
        // statement around the assignment.
        std::string label = std::to_string(90000 + pick(1000));
        return {"$ " + condition(depth) + " " + label, "= " + var(t) + " " + expr(t, depth), ":U " + label};
      }
      case 2: return {std::string(chance(50) ? "&& " : "|| ") + condition(depth) + " = " + var(t) + " " + expr(t, depth)};
      case 3: return {"? " + condition(depth) + " : = " + var(t) + " " + expr(t, depth) + " = " + var(t) + " " + expr(t, depth)};
      case 4: {
        // The incremented variable is used nowhere else in the statement.
        std::string by = std::to_string(1 + pick(3));
        inc_taken = true;
        // The statement is "= x + ++inc expr", with the increment step from 1 to 3.
        return {"= " + var(t) + " + ++ " + inc_var(t) + " -> " + by + " `" + int_types[t].name + " " + expr(t, depth)};
      }
      case 5: {
        std::string x = var(t);
        // The second statement applies a one-bit rotation with shifts to the value just assigned,
        // for example counts 1 and 15 for a 2-byte type.
        return {"= " + x + " " + expr(t, depth) + "", "= " + x + " | << " + x + " -> 1 `uc >> " + x + " -> " +
                std::to_string(8 * int_types[t].bytes - 1) + " `uc"};
      }
      default: {
        // Four draws in ten reach this plain assignment; 10% of those assign to a bit variable
        // instead.
        int s = chance(10) ? type_count - 1 : t;
        return {"= " + var(s) + " " + expr(s, depth)};
      }
    }
  }

  // Every draw, including the variable values in the test loop, comes from this one generator, so
  // a seed repeats the whole run.
  std::mt19937 rng;
  bool inc_taken = false;  // the statement has its one increment
};

// SetUp first runs model_test::SetUp and then declares 4 extern variables per type, 28 in all,
// which vars keeps for evaluation. It makes _dfunction, of type "(v", the current function, and
// TearDown clears that again.
class differential : public model_test {
 protected:
  void SetUp() override {
    model_test::SetUp();
    for (int t = 0; t < type_count; t++) {
      for (int i = 0; i <= vars_per_type; i++) {
        // Indices 0 to 2 are the ordinary variables; index vars_per_type stands for the increment
        // variable.
        std::string name = i < vars_per_type ? generator::var(t, i) : generator::inc_var(t);
        cg_symbol *s = cg_lookup_symbol(name);
        s->type = parse_type_string(int_types[t].name);
        s->storage = SK_EXTERN;
        s->cls = CL_OBJECT;
        vars.push_back(s);
      }
    }
    function = cg_lookup_symbol("_dfunction");
    function->type = parse_type_string("(v");
    function->storage = SK_EXTERN;
    function->cls = CL_OBJECT;
    cur_function = function;
  }
  void TearDown() override { cur_function = nullptr; }

  std::vector<cg_symbol *> vars;
  cg_symbol *function = nullptr;
};

long env_number(const char *name, long fallback) {
  const char *v = getenv(name);
  // An unset or empty variable gives the fallback. Text that is not a number gives 0, because
  // strtol reads base 10.
  return v && *v ? strtol(v, nullptr, 10) : fallback;
}

std::string list_text(const statement_list &list) {
  std::string out;
  for (const cg_node *n : list) out += "    " + tree_text(n) + "\n";
  return out;
}

TEST_F(differential, simplified_and_lowered_trees_keep_their_values) {
  const long trees = env_number("QELC_DIFF_TREES", 4000);
  generator gen(static_cast<uint32_t>(env_number("QELC_DIFF_SEED", 20261210)));
  long compared = 0, failures = 0, limit_hits = 0;
  // Stops early after 10 failing trees.
  for (long i = 0; i < trees && failures < 10; i++) {
    std::vector<std::string> texts = gen.statements();
    statement_list original, lowered;
    bool parsed = true;
    for (const std::string &text : texts) {
      // This is the fixture's parser, which turns the text into a tree or returns null.
      cg_node *t = expr(text.c_str());
      if (!t) parsed = false;
      else original.push_back(t);
    }
    ASSERT_TRUE(parsed) << texts[0];
    for (cg_node *t : original) {
      // Each statement is lowered under its own line number.
      cur_line++;
      // The tree is copied first, so the original stays whole for evaluation. It is then folded,
      // lowered and appended to lowered.
      add_statement(lower_tree(fold_tree(copy_tree(t))), lowered);
      // Counts how many statements the simplifier cut off at its round limit; the count is only
      // printed.
      limit_hits += last_simplify_hit_limit;
    }
    // Each tree is checked with six sets of random values.
    for (int sample = 0; sample < 6; sample++) {
      eval_state before, after;
      for (const cg_symbol *s : vars) {
        int t = 0;
        while (strcmp(int_types[t].name, type_name_of(s->type).c_str()) != 0) t++;
        before.vars[s] = gen.value(t);
      }
      // Both runs start from the same values.
      after.vars = before.vars;
      // Samples where the original fails or divides by zero are skipped and not counted.
      if (!run_statements(original, before) || before.divided_by_zero) continue;
      // A lowered run that fails counts as a mismatch.
      bool ran = run_statements(lowered, after);
      compared++;
      bool same = ran;
      // All 28 variables must match, not just the assigned ones.
      for (const cg_symbol *s : vars) same = same && before.vars[s] == after.vars[s];
      if (!same) {
        failures++;
        std::string values;
        for (const cg_symbol *s : vars)
          if (before.vars[s] != after.vars[s])
            values += " " + s->key_name + ": " + std::to_string(before.vars[s]) + " / " + std::to_string(after.vars[s]);
        std::string in;
        for (const cg_node *n : original) in += "    " + tree_text(n) + "\n";
        ADD_FAILURE() << "tree:\n" << in << "lowered:\n" << list_text(lowered) << (ran ? "" : "(did not run)")
                      << "\nexpected / got:" << values;
        // Only the first failing sample of a tree is reported.
        break;
      }
    }
    for (cg_node *t : original) free_tree(t);
    for (cg_node *t : lowered) free_tree(t);
    taken_messages();
  }
  printf("%ld trees, %ld evaluations compared, %ld at the round limit\n", trees, compared, limit_hits);
  EXPECT_EQ(failures, 0);
}

}  // namespace
