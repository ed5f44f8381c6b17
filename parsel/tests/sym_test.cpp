// The symbol table: hashing, name spaces, redeclarations, unused names and the pool.
#include "parsel_test.h"

namespace {

using symbols = parsel_test;

TEST_F(symbols, names_hash_into_even_buckets) {
  EXPECT_EQ(sym_hash("a"), 194u);
  for (const char *name : {"x", "main", "a_rather_longer_name", "Z9"}) EXPECT_EQ(sym_hash(name) % 2, 0u) << name;
  // Sums that differ only above the low byte share a bucket.
  EXPECT_EQ(sym_hash("Aab"), sym_hash("aab"));
}

// A struct tag, one of its members and an extern int all share the name s; which entry
// sym_find_symbol returns depends on which of the mode flags is set.
TEST_F(symbols, lookup_modes_separate_tags_members_and_labels) {
  sym_entry *var = declare("s", C_EXTERN, basic_type(TY_INT));
  sym_entry *tag = aggregate("s", C_STRUCT, {{"s", basic_type(TY_CHAR)}});
  EXPECT_NE(var, tag);
  EXPECT_EQ(sym_find_symbol("s"), var);
  tag_mode = true;
  EXPECT_EQ(sym_find_symbol("s"), tag);
  tag_mode = false;
  member_mode = true;
  // Members hang on a ring that starts and ends at the tag, so tag->next is the first member, here
  // the member s.
  EXPECT_EQ(sym_find_symbol("s"), tag->next);
  member_mode = false;
  // sym_lookup alone makes an entry with no class yet.
  sym_entry *name_only = sym_lookup("fresh");
  for (bool *mode : {&tag_mode, &member_mode, &label_mode}) {
    *mode = true;
    EXPECT_EQ(sym_find_symbol("fresh"), name_only) << "a name without a class is found in every mode";
    *mode = false;
  }
  EXPECT_EQ(member_find(tag, "s"), tag->next);
  EXPECT_EQ(member_find(tag, "t"), nullptr);
  // The whole sequence must raise message 255 exactly once.
  EXPECT_EQ(reported(), std::vector<int>{255});
}

TEST_F(symbols, redeclarations_are_checked) {
  type_desc i = basic_type(TY_INT);
  sym_entry *f = declare("f", C_EXTERN, function_of(i, {}, false));
  // A (void) list after an empty one is the same function: the first entry comes back, and it
  // takes over the prototype.
  sym_entry *again = declare("f", C_EXTERN, function_of(i, {basic_type(TY_VOID)}));
  EXPECT_EQ(again, f);
  EXPECT_TRUE(is_void_list(f->type.params)) << "the (void) list is taken over";
  EXPECT_EQ(reported(), std::vector<int>{349}) << "int f(); declares no prototype";
  reported().clear();

  declare("g", C_EXTERN, function_of(i, {basic_type(TY_CHAR)}));
  declare("g", C_EXTERN, function_of(i, {i}));
  declare("h", C_EXTERN, function_of(i, {i}));
  declare("h", C_EXTERN, function_of(i, {i, i}));
  declare("v", C_EXTERN, i);
  declare("v", C_STATIC, i);
  declare("w", C_EXTERN, i);
  declare("w", C_EXTERN, basic_type(TY_LONG));
  // Each conflicting pair gives its own message followed by 1098, in the order g, h, v, w.
  EXPECT_EQ(reported(), (std::vector<int>{987, 1098, 988, 1098, 367, 1098, 984, 1098}));

  reported().clear();
  sym_entry *a = declare("a", C_EXTERN, array_of(i, 10));
  // A different array bound is reported, and the first declaration's count of 10 is kept.
  declare("a", C_EXTERN, array_of(i, 12));
  EXPECT_EQ(reported(), (std::vector<int>{251, 1098}));
  EXPECT_EQ(a->type.count, 10u);
}

TEST_F(symbols, an_inner_declaration_hides_an_outer_one) {
  sym_entry *outer = declare("n", C_EXTERN, basic_type(TY_INT));
  block_level = 1;
  // At block level 1 a second n gets a new entry instead of reusing the file-scope one, and
  // message 346 is raised.
  sym_entry *inner = declare("n", C_AUTO, basic_type(TY_CHAR));
  EXPECT_NE(inner, outer);
  EXPECT_EQ(sym_find_symbol("n"), inner);
  EXPECT_EQ(reported(), std::vector<int>{346});
  // end_block drops the level-1 names, lowers block_level back to 0 and writes the closing brace
  // to the body output, so the outer n is found again.
  end_block();
  EXPECT_EQ(block_level, 0);
  EXPECT_EQ(sym_find_symbol("n"), outer);
  EXPECT_EQ(body(), "}\n");
}

TEST_F(symbols, a_name_only_used_so_far_stands_for_no_declaration) {
  // "struct g; int g(int g);": the function's name is looked up, not yet declared, when
  // its parameter of the same name is declared one level deeper.
  sym_entry *tag = aggregate("g", C_STRUCT, {});
  // The function name is only looked up, so its entry keeps class C_NONE.
  sym_entry *function = sym_lookup("g");
  block_level = 1;
  // The parameter does not take over the classless entry; it gets its own entry at level 1.
  sym_entry *param = declare("g", C_PARAM, basic_type(TY_INT));
  EXPECT_NE(param, function);
  EXPECT_EQ(param->level, 1);
  EXPECT_EQ(function->sclass, C_NONE);
  tag_mode = true;
  EXPECT_EQ(sym_find_declared("g"), tag) << "the used name hides no tag";
  tag_mode = false;
  EXPECT_EQ(sym_find_declared("g"), param);
  warn_unused();
  block_level = 0;
  // Back at level 0, declaring the function fills in the entry that sym_lookup made.
  EXPECT_EQ(declare("g", C_EXTERN, function_of(basic_type(TY_INT), {basic_type(TY_INT)})), function);
  EXPECT_TRUE(reported().empty());
}

TEST_F(symbols, unused_and_undefined_names_are_reported_when_their_block_ends) {
  begin_block();
  label_mode = true;
  // A label that is referenced but never placed by sym_define.
  sym_entry *used_label = sym_declare(sym_lookup("missing"), C_LABEL, nullptr, nullptr);
  used_label->flags |= SF_REFERENCED;
  sym_entry *placed = sym_declare(sym_lookup("placed"), C_LABEL, nullptr, nullptr);
  sym_define(placed);
  label_mode = false;
  // A typedef that is never used; the expected messages show it raises nothing.
  sym_entry *rcsid = declare("rcsid", C_TYPEDEF, basic_type(TY_INT));
  (void)rcsid;
  end_block();
  EXPECT_EQ(reported(), (std::vector<int>{350, 254})) << "in bucket order: placed, then missing";

  reported().clear();
  // helper is defined but never referenced, and the expected 967 comes from it.
  sym_entry *helper = declare("helper", C_STATIC, function_of(basic_type(TY_INT), {basic_type(TY_VOID)}));
  sym_define(helper);
  declare("quiet", C_STATIC, basic_type(TY_INT));
  declare("global", C_EXTERN, basic_type(TY_INT));
  warn_unused();
  EXPECT_EQ(reported(), std::vector<int>{967}) << "an unused static variable and an extern say nothing";
}

TEST_F(symbols, block_records_are_collected_and_reused) {
  for (int round = 0; round < 50; round++) {
    begin_block();
    for (int i = 0; i < 200; i++) {
      sym_entry *s = declare(("v" + std::to_string(i)).c_str(), C_AUTO, basic_type(TY_INT));
      // Marking each name referenced and defined keeps end_block from reporting it.
      s->flags |= SF_REFERENCED | SF_DEFINED;
    }
    end_block();
  }
  // 50 rounds of 200 names make 10000 entries, and the count stays at or under 2048 only if the
  // records of each ended block are reused.
  EXPECT_LE(sym_total_count(), 2048u) << "10000 block-level symbols fit in two blocks";
  EXPECT_TRUE(reported().empty());
}

TEST_F(symbols, the_table_full_stops_the_parser) {
  EXPECT_EXIT(
      {
        for (int i = 0; i <= 20 * 1024; i++) sym_lookup(("n" + std::to_string(i)).c_str());
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(symbols, cross_reference_lines_follow_uses_and_definitions) {
  xref_file = tmpfile();
  line_number = 4;
  // With xref_file open, a declaration writes the name and line_number, and a definition writes
  // the same with a leading "#".
  sym_entry *x = sym_lookup("x");
  x = sym_declare(x, C_EXTERN, nullptr, nullptr);
  line_number = 6;
  sym_define(x);
  // An anonymous symbol adds nothing to the file.
  sym_define(new_anon_symbol());
  EXPECT_EQ(file_text(xref_file), "x 4\n#x 6\n");
  fclose(xref_file);
  xref_file = nullptr;
}

TEST_F(symbols, printf_features_are_written_for_the_functions_that_have_them) {
  sym_entry *p = declare("printf", C_EXTERN, function_of(basic_type(TY_INT), {}, false));
  // The features value is written in decimal after the underscored name: 0x800080 is 8388736.
  p->printf_features = 0x800080;
  FILE *out = tmpfile();
  write_printf_features(out);
  EXPECT_EQ(file_text(out), "[p f _printf 8388736 ]\n");
  fclose(out);
}

}  // namespace
